// The expression pool.
//
// A tree of regular expression nodes is usually a web of pointers, which is
// destroyed by recursion as deep as the tree: an expression nested 10,000
// deep would overflow the stack on the way out.  Here every node lives in
// one vector and names its operands by id, and an operand is always added
// before its parent.  So nothing is ever destroyed recursively, and every
// computation that needs the operands' answers first (the width, the
// printer's sizes, the simplifier's hashes) is a plain loop over the ids.
//
// The same pool serves two kinds of tree.  The parser's trees are true
// trees (each node has one parent).  The simplifier shares equal subtrees
// (ExpressionBuilder.h), so its results are DAGs: whatever reads them as
// written text walks them as the trees they stand for, with explicit stacks.
#include "expression/Expression.h"

#include <algorithm>
#include <utility>

int CExpression::AddLeaf(EExpressionKind kind, char symbol) {
  Node node;
  node.kind = kind;
  node.symbol = kind == EExpressionKind::Symbol ? symbol : '\0';
  node.first = static_cast<int>(m_operands.size());
  m_nodes.push_back(node);
  return static_cast<int>(m_nodes.size()) - 1;
}

int CExpression::AddNode(EExpressionKind kind, const int* operands, int count) {
  Node node;
  node.kind = kind;
  node.first = static_cast<int>(m_operands.size());
  node.count = count;
  m_operands.insert(m_operands.end(), operands, operands + count);
  m_nodes.push_back(node);
  return static_cast<int>(m_nodes.size()) - 1;
}

long long CExpression::Width(int id, long long cap) const {
  if (id < 0 || id >= Size()) {
    return 0;
  }
  // Operands have smaller ids, so one increasing pass over 0 .. id gives
  // each node's width after its operands'.  Nodes not below `id` are
  // computed too; the pass is linear in the pool.
  std::vector<long long> width(static_cast<std::size_t>(id) + 1, 0);
  for (int n = 0; n <= id; ++n) {
    const Node& node = At(n);
    long long w = node.kind == EExpressionKind::Symbol ? 1 : 0;
    for (const int* k = OperandsBegin(n); k != OperandsEnd(n); ++k) {
      w = std::min(cap, w + width[static_cast<std::size_t>(*k)]);
    }
    width[static_cast<std::size_t>(n)] = w;
  }
  return width[static_cast<std::size_t>(id)];
}

bool CExpression::SameTree(int a, const CExpression& other, int b) const {
  std::vector<std::pair<int, int>> pending{{a, b}};
  // Invariant: the pairs already taken off the stack matched in kind,
  // symbol and operand count.
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x < 0 || y < 0 || x >= Size() || y >= other.Size()) {
      if (x != y) {
        return false;
      }
      continue;
    }
    const Node& p = At(x);
    const Node& q = other.At(y);
    if (p.kind != q.kind || p.symbol != q.symbol || p.count != q.count) {
      return false;
    }
    for (int k = 0; k < p.count; ++k) {
      pending.emplace_back(Operand(x, k), other.Operand(y, k));
    }
  }
  return true;
}
