// The expression printer.
//
// Parentheses: the star binds tightest, then concatenation, then union, and
// both n-ary operators are associative.  So an operand is put in
// parentheses only when it binds more loosely than its place demands: a
// union inside a concatenation or under a star, a concatenation under a
// star.  A star under a star needs none (a**).  Reading the printed text
// back gives the same tree, since the parser flattens exactly what the
// printer leaves out.
//
// The walk keeps its own stack of things still to write (a node, or a
// piece of punctuation), so a tree nested 10,000 deep is printed without
// recursion.  Cost: linear in the written length.
#include "expression/ExpressionPrinter.h"

#include <vector>

namespace {

// How tightly a node binds: union 0, concatenation 1, star 2, leaves 3.
int Binding(EExpressionKind kind) {
  switch (kind) {
    case EExpressionKind::Union: return 0;
    case EExpressionKind::Concat: return 1;
    case EExpressionKind::Star: return 2;
    default: return 3;
  }
}

// One entry of the walk: write node `id`, or (id < 0) the character `text`.
struct CStep {
  int id;
  char text;
};

}  // namespace

CString CExpressionPrinter::Print(const CExpression& expression, int id) const {
  if (id < 0) {
    id = expression.Root();
  }
  if (id < 0 || id >= expression.Size()) {
    return "";
  }
  CString out;
  std::vector<CStep> pending{{id, '\0'}};
  // Invariant: writing the entries of `pending` from the back, after `out`,
  // gives the whole text.
  while (!pending.empty()) {
    const CStep step = pending.back();
    pending.pop_back();
    if (step.id < 0) {
      out += step.text;
      continue;
    }
    const CExpression::Node& node = expression.At(step.id);
    switch (node.kind) {
      case EExpressionKind::EmptySet: out += "\u2205"; continue;
      case EExpressionKind::EmptyString: out += EMPTY_SYMBOL; continue;
      case EExpressionKind::Symbol: out += node.symbol; continue;
      default: break;
    }
    // The operands that must bind at least this tightly go unbracketed.
    const int least = node.kind == EExpressionKind::Star ? 2 : Binding(node.kind);
    if (node.kind == EExpressionKind::Star) {
      pending.push_back({-1, '*'});
    }
    for (int k = node.count; k-- > 0;) {
      const int operand = expression.Operand(step.id, k);
      const bool bracket = Binding(expression.At(operand).kind) < least;
      if (bracket) {
        pending.push_back({-1, ')'});
      }
      pending.push_back({operand, '\0'});
      if (bracket) {
        pending.push_back({-1, '('});
      }
      if (node.kind == EExpressionKind::Union && k > 0) {
        pending.push_back({-1, m_chUnion});
      }
    }
  }
  return out;
}
