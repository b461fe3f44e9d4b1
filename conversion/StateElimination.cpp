// Grammar to expression by state elimination.
//
// The idea (Brzozowski and McCluskey): take the grammar's automaton
// (LinearGraph.h: a node per variable and one extra node, edges reading
// whole words), add a new initial node with an empty move to the start and
// a new final node with an empty move from the final one, and label every
// edge with an expression (parallel edges joined by union).  Removing a
// node k keeps the language if every pair of edges i -> k -> j is replaced
// by i -> j labelled R(i,k) R(k,k)* R(k,j), joined to what i -> j had.
// When only the two new nodes are left, the label between them is the
// expression.  Nodes that cannot be reached from the start or cannot reach
// the end are dropped first: they add nothing but width.
//
// Where it departs from the textbook:
// - Order.  The result's size depends heavily on the order of removal.
//   Four orders are tried and the narrowest result kept: the node with the
//   fewest (in × out) edges first, the node of least weight first
//   (Delgado and Morais: the width the removal adds,
//   sum of in-widths × (out - 1) + sum of out-widths × (in - 1)
//   + loop width × (in × out - 1)), both recomputed after every removal
//   with ties to the lower node; and the nodes in grammar order, and in
//   the reverse.  Each is cheap next to the width it can save.
// - Simplification.  Labels are built by CExpressionBuilder, which applies
//   the identities listed there (@x = x, ∅ + x = x, x + x = x, (x*)* = x*,
//   @ + xx* = x*, common factors out of unions, ...) as each label is made,
//   and shares equal subtrees, so even a label written out exponentially
//   long is small in memory.  Width is the measure of size: the number of
//   letters when written.
//
// Cost: at most 29 nodes, so each of the four orders makes O(28³) labels; the builder
// makes each in time linear in its operand lists.  Written width can grow
// exponentially in the number of nodes; it is measured on the shared form
// (O(1) per new node) and a result wider than MAX_EXPRESSION_WIDTH letters
// is refused rather than written out.
#include "conversion/StateElimination.h"

#include <algorithm>
#include <vector>

#include "conversion/LinearGraph.h"
#include "expression/ExpressionBuilder.h"

namespace {

// The labels of a graph under elimination; -1 for no edge.
class CLabels {
 public:
  CLabels(int nodes, CExpressionBuilder& builder)
      : m_n(nodes),
        m_label(static_cast<std::size_t>(nodes) * static_cast<std::size_t>(nodes), -1),
        m_builder(builder) {}

  int& At(int i, int j) {
    return m_label[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_n) + static_cast<std::size_t>(j)];
  }
  void Join(int i, int j, int label) {
    int& at = At(i, j);
    at = at < 0 ? label : m_builder.Union(at, label);
    if (m_builder.IsEmptySet(at)) {
      at = -1;
    }
  }
  int Nodes() const { return m_n; }

 private:
  int m_n;
  std::vector<int> m_label;
  CExpressionBuilder& m_builder;
};

enum class EOrder { FewestEdges, LeastWeight, First, Last };

// Eliminates every node in `inner` from a copy of `labels`; returns the
// label from `first` to `last` (-1 for none).
int Eliminate(CLabels labels, std::vector<int> inner, int first, int last, EOrder order, CExpressionBuilder& builder) {
  const int n = labels.Nodes();
  std::vector<char> gone(static_cast<std::size_t>(n), 0);
  // Invariant: the labels among the nodes not gone describe the language.
  while (!inner.empty()) {
    std::size_t best = 0;
    long long bestScore = -1;
    for (std::size_t c = 0; c < inner.size(); ++c) {
      const int k = inner[c];
      long long in = 0;
      long long out = 0;
      long long inWidth = 0;
      long long outWidth = 0;
      for (int i = 0; i < n; ++i) {
        if (i == k || gone[static_cast<std::size_t>(i)]) {
          continue;
        }
        if (labels.At(i, k) >= 0) {
          ++in;
          inWidth += builder.Width(labels.At(i, k));
        }
        if (labels.At(k, i) >= 0) {
          ++out;
          outWidth += builder.Width(labels.At(k, i));
        }
      }
      const long long loop = labels.At(k, k) >= 0 ? builder.Width(labels.At(k, k)) : 0;
      long long score = 0;
      switch (order) {
        case EOrder::FewestEdges: score = in * out; break;
        case EOrder::LeastWeight:
          score =
              inWidth * std::max(out - 1, 0LL) + outWidth * std::max(in - 1, 0LL) + loop * std::max(in * out - 1, 0LL);
          break;
        case EOrder::First: score = k; break;
        case EOrder::Last: score = n - k; break;
      }
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        best = c;
      }
    }
    const int k = inner[best];
    inner.erase(inner.begin() + static_cast<std::ptrdiff_t>(best));
    const int loop = labels.At(k, k) >= 0 ? builder.Star(labels.At(k, k)) : builder.EmptyString();
    for (int i = 0; i < n; ++i) {
      if (i == k || gone[static_cast<std::size_t>(i)] || labels.At(i, k) < 0) {
        continue;
      }
      for (int j = 0; j < n; ++j) {
        if (j == k || gone[static_cast<std::size_t>(j)] || labels.At(k, j) < 0) {
          continue;
        }
        labels.Join(i, j, builder.Concat({labels.At(i, k), loop, labels.At(k, j)}));
      }
    }
    for (int i = 0; i < n; ++i) {
      labels.At(i, k) = -1;
      labels.At(k, i) = -1;
    }
    gone[static_cast<std::size_t>(k)] = 1;
  }
  return labels.At(first, last);
}

}  // namespace

bool GrammarToExpression(const CGrammar& grammar, CExpression& expression, CString& reason) {
  CLinearGraph graph;
  if (!CLinearGraph::FromGrammar(grammar, graph, reason)) {
    return false;
  }
  const int nodes = graph.m_nNodes;
  const int first = nodes;     // the new initial node
  const int last = nodes + 1;  // the new final node
  CExpression pool;
  CExpressionBuilder builder(pool);
  CLabels labels(nodes + 2, builder);
  labels.Join(first, graph.m_nStart, builder.EmptyString());
  labels.Join(graph.m_nFinal, last, builder.EmptyString());
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    labels.Join(e.from, e.to, builder.Word(e.word));
  }

  // Only nodes on some path from `first` to `last` matter.
  const auto reach = [&](int from, bool forward) {
    std::vector<char> seen(static_cast<std::size_t>(nodes + 2), 0);
    std::vector<int> pending{from};
    seen[static_cast<std::size_t>(from)] = 1;
    while (!pending.empty()) {
      const int x = pending.back();
      pending.pop_back();
      for (int y = 0; y < nodes + 2; ++y) {
        if (!seen[static_cast<std::size_t>(y)] && (forward ? labels.At(x, y) : labels.At(y, x)) >= 0) {
          seen[static_cast<std::size_t>(y)] = 1;
          pending.push_back(y);
        }
      }
    }
    return seen;
  };
  const std::vector<char> reached = reach(first, true);
  const std::vector<char> reaching = reach(last, false);
  std::vector<int> inner;
  for (int k = 0; k < nodes; ++k) {
    if (reached[static_cast<std::size_t>(k)] && reaching[static_cast<std::size_t>(k)]) {
      inner.push_back(k);
    } else {
      for (int i = 0; i < nodes + 2; ++i) {
        labels.At(i, k) = -1;
        labels.At(k, i) = -1;
      }
    }
  }

  int best = -1;
  for (const EOrder order : {EOrder::FewestEdges, EOrder::LeastWeight, EOrder::First, EOrder::Last}) {
    const int result = Eliminate(labels, inner, first, last, order, builder);
    const int label = result < 0 ? builder.EmptySet() : result;
    if (best < 0 || builder.Width(label) < builder.Width(best)) {
      best = label;
    }
  }
  if (builder.Width(best) > MAX_EXPRESSION_WIDTH) {
    reason =
        "The expression of this grammar would hold more than " + std::to_string(MAX_EXPRESSION_WIDTH) + " letters.";
    return false;
  }
  expression = builder.Extract(best);
  return true;
}
