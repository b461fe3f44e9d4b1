// The position automaton.
//
// The idea (Glushkov, McNaughton-Yamada): number the letter occurrences of
// the expression 1 .. n, the positions.  For every subexpression compute
// whether it matches the empty string (nullable), the positions that can
// begin one of its words (first) and end one (last); a concatenation x y
// lets every last position of x be followed by every first position of y,
// a star x* every last position of x by every first of x.  The automaton
// has a state per position and an initial state 0; it moves from 0 to each
// first position of the whole, and from p to each q that may follow p, on
// q's letter.  Final are the last positions, and 0 when the whole is
// nullable.  It has n + 1 states (fewer when unions of letters are merged,
// below) and no empty moves, so the subset construction takes no closures.
//
// Where it departs from the textbook: the tree is walked with an explicit
// stack, in post-order, each frame holding the summary (nullable, first,
// last) accumulated over the operands seen so far; a finished operand is
// folded into its parent's frame at once.  A node the pool shares (a DAG
// from the simplifier) is walked once per occurrence, as the tree it
// stands for, so positions are occurrences.  The empty language ∅ has no
// words: its summary is "not nullable, no first, no last", and a
// concatenation with it gets the same (its letters are still positions,
// unreachable ones).
//
// A union whose operands are all single letters, such as a+b+a, is one
// position labelled with the set of its distinct letters (in order of
// appearance), not one position per letter: a move into it reads any
// letter of the set.  The letters of such a union are interchangeable (each
// is first and last of the union, and is followed by, and follows, exactly
// what the others are), so the textbook's positions for them would be
// states with equal futures, and merging them changes no language, hence no
// minimal DFA.  It is what keeps a star over a long union of letters cheap:
// (a+b+...)* over 499 letters has one position and one follow pair instead
// of 499 positions and 249,001 pairs.  Only a union of nothing but letters
// is merged (the parser has flattened nested unions already); a+bc or a+@
// keeps the textbook's positions for its letters.
//
// Cost: O(n) frames, and the follow pairs, which may number n² (a star over
// a long union of longer operands, (ab+ba+...)*); a pair is stored once (a
// bit matrix remembers them when n is at most 4096; above that, repeats are
// left to the subset construction, which ignores them).  The first and last
// lists are copied as they are folded, O(n × depth) at worst.  A merged
// position's set holds at most one copy of each letter, found by a scan of
// the set so far.
#include "expression/GlushkovAutomaton.h"

#include <algorithm>
#include <utility>

namespace {

// What the walk knows of one subexpression (or of a prefix of operands).
struct CSummary {
  bool nullable = false;
  bool empty = false;  // denotes ∅ (no words at all)
  std::vector<int> first;
  std::vector<int> last;
};

// One node being walked.
struct CFrame {
  int id;
  int next;  // the operand to walk next
  CSummary sum;
};

}  // namespace

bool CGlushkovAutomaton::Build(const CExpression& expression, CString& reason, int id, int maxPositions) {
  // Glushkov 1961 position automaton, O(n + m) for m moves (at most n^2).
  if (id < 0) {
    id = expression.Root();
  }
  m_letters.assign(1, CString());
  m_moves.clear();
  m_alphabet.clear();
  if (id < 0 || id >= expression.Size()) {
    m_final.assign(1, 0);
    return true;
  }
  const long long width = expression.Width(id, static_cast<long long>(maxPositions) + 1);
  if (width > maxPositions) {
    reason = "The expression has more than " + std::to_string(maxPositions) + " letters.";
    return false;
  }
  const int n = static_cast<int>(width);
  m_letters.reserve(static_cast<std::size_t>(n) + 1);
  const bool matrix = n <= 4096;
  std::vector<bool> paired(matrix ? static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1) : 0, false);
  const auto follow = [&](const std::vector<int>& from, const std::vector<int>& to) {
    for (const int p : from) {
      for (const int q : to) {
        if (matrix) {
          const std::size_t bit =
              static_cast<std::size_t>(p) * static_cast<std::size_t>(n + 1) + static_cast<std::size_t>(q);
          if (paired[bit]) {
            continue;
          }
          paired[bit] = true;
        }
        m_moves.push_back({p, q});
      }
    }
  };
  const auto append = [](std::vector<int>& to, const std::vector<int>& from) {
    to.insert(to.end(), from.begin(), from.end());
  };

  // Whether `node` is a union whose operands (at least one) are all letters.
  const auto lettersOnly = [&](int node) {
    const CExpression::Node& alternatives = expression.At(node);
    if (alternatives.kind != EExpressionKind::Union || alternatives.count == 0) {
      return false;
    }
    return std::all_of(expression.OperandsBegin(node), expression.OperandsEnd(node),
                       [&](int operand) { return expression.At(operand).kind == EExpressionKind::Symbol; });
  };

  // Starts the summary of a node before any operand is folded in.
  const auto open = [&](int node) {
    CFrame frame{node, 0, {}};
    const EExpressionKind kind = expression.At(node).kind;
    // A concatenation of nothing is @; a union of nothing is ∅.
    frame.sum.nullable = kind == EExpressionKind::Concat;
    frame.sum.empty = kind == EExpressionKind::Union;
    return frame;
  };

  std::vector<CFrame> stack;
  stack.push_back(open(id));
  CSummary done;
  // Invariant: each frame's summary covers its operands 0 .. next - 1.
  while (!stack.empty()) {
    CFrame& top = stack.back();
    const CExpression::Node& node = expression.At(top.id);
    if (node.kind == EExpressionKind::Symbol || (top.next == 0 && lettersOnly(top.id))) {
      // A letter, or a union of letters: one position.
      const int p = static_cast<int>(m_letters.size());
      m_letters.emplace_back();
      const auto read = [&](char c) {
        CString& letters = m_letters.back();
        if (letters.find(c) == CString::npos) {
          letters += c;  // a repeated letter adds nothing
        }
        if (m_alphabet.find(c) == CString::npos) {
          m_alphabet += c;
        }
      };
      if (node.kind == EExpressionKind::Symbol) {
        read(node.symbol);
      } else {
        for (const int* operand = expression.OperandsBegin(top.id); operand != expression.OperandsEnd(top.id);
             ++operand) {
          read(expression.At(*operand).symbol);
        }
      }
      top.sum.empty = false;
      top.sum.first = {p};
      top.sum.last = {p};
    } else if (node.kind == EExpressionKind::EmptyString) {
      top.sum.nullable = true;
    } else if (node.kind == EExpressionKind::EmptySet) {
      top.sum.empty = true;
    } else if (top.next < node.count) {
      const int operand = expression.Operand(top.id, top.next++);
      stack.push_back(open(operand));
      continue;
    } else if (node.kind == EExpressionKind::Star) {
      // The operand's summary was folded in as the only one (see below).
      follow(top.sum.last, top.sum.first);
      top.sum.nullable = true;
      top.sum.empty = false;
    }
    // The node is finished: fold it into its parent.
    done = std::move(top.sum);
    stack.pop_back();
    if (stack.empty()) {
      break;
    }
    CFrame& parent = stack.back();
    CSummary& acc = parent.sum;
    switch (expression.At(parent.id).kind) {
      case EExpressionKind::Union:
        if (!done.empty) {
          acc.empty = false;
          acc.nullable = acc.nullable || done.nullable;
          append(acc.first, done.first);
          append(acc.last, done.last);
        }
        break;
      case EExpressionKind::Concat:
        if (acc.empty || done.empty) {
          acc = CSummary();
          acc.empty = true;
          break;
        }
        follow(acc.last, done.first);
        if (acc.nullable) {
          append(acc.first, done.first);
        }
        if (done.nullable) {
          append(done.last, acc.last);
        }
        acc.last = std::move(done.last);
        acc.nullable = acc.nullable && done.nullable;
        break;
      default:  // Star
        acc = std::move(done);
        done = CSummary();  // emptied: the next finished node refills it
        break;
    }
  }

  m_final.assign(m_letters.size(), 0);
  if (!done.empty) {
    std::vector<Move> starts;
    starts.reserve(done.first.size());
    for (const int q : done.first) {
      starts.push_back({0, q});
    }
    m_moves.insert(m_moves.begin(), starts.begin(), starts.end());
    for (const int p : done.last) {
      m_final[static_cast<std::size_t>(p)] = 1;
    }
    m_final[0] = done.nullable ? 1 : 0;
  }
  return true;
}
