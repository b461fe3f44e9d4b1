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
// Which automaton: the expression's width depends far more on the
// automaton than on the order.  The grammar's own automaton is the minimal
// DFA after New from Expression, and for "the 4th letter from the end is
// an a" that has 16 states and gives 324 letters where the textbook writes
// 9.  So the small forms of the language (LetterNfa.h) are eliminated too:
// the minimal DFA and the reduced nondeterministic automaton, and the
// reversed construction, the minimal DFA of the reversed language turned
// round (eliminating on it is eliminating on that DFA and reversing the
// expression; for the example it has 5 states and gives the 9 letters).
// The narrowest result is kept, then the shortest written, the first of
// equals (the grammar's own, then the forms in LetterNfa's order), so the
// answer is deterministic.  A form with more than twice the states of the
// grammar's own automaton (spelled out letter by letter), or above 64, is
// not eliminated: it is the costly case and the wide one (the 32-state
// minimal DFA of the 6-state fifth-from-last grammar).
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
// Cost: at most 66 nodes, so each of the four orders makes O(66³) labels; the builder
// makes each in time linear in its operand lists.  Written width can grow
// exponentially in the number of nodes; it is measured on the shared form
// (O(1) per new node) and a result wider than MAX_EXPRESSION_WIDTH letters
// is refused rather than written out.
#include "conversion/StateElimination.h"

#include <algorithm>
#include <vector>

#include "conversion/LinearGraph.h"
#include "expression/ExpressionBuilder.h"
#include "expression/ExpressionPrinter.h"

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

// Automata with more states than this are not eliminated (their
// expressions are wide, and the cost is cubic).
constexpr int kMaxEliminated = 64;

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

// The label from a new first node to a new last node once every node of a
// word graph is eliminated: the narrowest of the four orders, -1 for none.
int ExpressionOfGraph(int nodes, const std::vector<int>& initial, const std::vector<int>& finals,
                      const std::vector<CLinearGraph::Edge>& edges, CExpressionBuilder& builder) {
  const int first = nodes;     // the new initial node
  const int last = nodes + 1;  // the new final node
  CLabels labels(nodes + 2, builder);
  for (const int p : initial) {
    labels.Join(first, p, builder.EmptyString());
  }
  for (const int p : finals) {
    labels.Join(p, last, builder.EmptyString());
  }
  for (const CLinearGraph::Edge& e : edges) {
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
  return best;
}

}  // namespace

namespace {

// The narrowest expression found so far, then the shortest written.
struct CNarrowest {
  bool found = false;
  long long width = 0;
  std::size_t length = 0;
  CExpression expression;

  // Eliminates on a graph with a builder of its own (so the letters of a
  // union keep the order the graph gives them) and keeps the result when
  // it is narrower, or as narrow and shorter, than the one kept.
  void Try(int nodes, const std::vector<int>& initial, const std::vector<int>& finals,
           const std::vector<CLinearGraph::Edge>& edges) {
    CExpression pool;
    CExpressionBuilder builder(pool);
    const int label = ExpressionOfGraph(nodes, initial, finals, edges, builder);
    const long long w = builder.Width(label);
    if (found && w > width) {
      return;
    }
    if (w > MAX_EXPRESSION_WIDTH) {  // not written out
      if (!found) {
        found = true;
        width = w;
        length = 0;
      }
      return;
    }
    CExpression e = builder.Extract(label);
    const std::size_t written = CExpressionPrinter().Print(e).size();
    if (found && w == width && written >= length) {
      return;
    }
    found = true;
    width = w;
    length = written;
    expression = e;
  }
};

}  // namespace

bool GrammarToExpression(const CGrammar& grammar, CExpression& expression, CString& reason) {
  CLinearGraph graph;
  if (!CLinearGraph::FromGrammar(grammar, graph, reason)) {
    return false;
  }
  // The grammar's own automaton, then the small forms of its language.
  CNarrowest narrowest;
  narrowest.Try(graph.m_nNodes, {graph.m_nStart}, {graph.m_nFinal}, graph.m_edges);
  // A form that is the grammar's own automaton again, or an earlier form,
  // would only give an expression already found; one with more than twice
  // its states (the minimal DFA of an NFA's grammar) costs most and gives
  // the widest.
  const CLetterNfa own = graph.SpelledOut();
  std::vector<CLetterNfa> tried = {own.Trimmed()};
  const int most = std::min(kMaxEliminated, 2 * tried[0].m_nStates);
  for (const CLetterNfa& form : own.SmallForms()) {
    if (form.m_nStates > most || std::find(tried.begin(), tried.end(), form) != tried.end()) {
      continue;
    }
    tried.push_back(form);
    std::vector<int> initial;
    std::vector<int> finals;
    for (int p = 0; p < form.m_nStates; ++p) {
      if (form.m_initial[static_cast<std::size_t>(p)]) initial.push_back(p);
      if (form.m_final[static_cast<std::size_t>(p)]) finals.push_back(p);
    }
    std::vector<CLinearGraph::Edge> edges;
    for (const CLetterNfa::Move& m : form.m_moves) {
      edges.push_back({m.from, CString(1, form.m_symbols[static_cast<std::size_t>(m.symbol)]), m.to});
    }
    narrowest.Try(form.m_nStates, initial, finals, edges);
  }
  if (narrowest.width > MAX_EXPRESSION_WIDTH) {
    reason =
        "The expression of this grammar would hold more than " + std::to_string(MAX_EXPRESSION_WIDTH) + " letters.";
    return false;
  }
  expression = narrowest.expression;
  return true;
}
