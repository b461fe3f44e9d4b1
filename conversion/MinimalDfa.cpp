// The minimal DFA, for the conversions.
//
// The road is the textbook's, on Orvex's own parts: an NFA without empty
// moves (the position automaton of an expression, or a grammar's graph
// with its word chains spelled out), the subset construction
// (ConstructDfa on the integer NFA form, automata/SubsetConstruction.h),
// and partition refinement (CDfa::FindEquivalentStates).  The conversions
// need neither the DFA's names nor its records, so the result is read back
// into an integer table once, and kept in a form of its own: states
// numbered breadth-first from the start, each state's successors taken in
// alphabet order, and only live states (those from which a final state can
// be reached).  That numbering is canonical: two expressions of the same
// language over the same alphabet order give equal tables.  The empty
// language is the one state 0, not final, without moves.
//
// A grammar's empty moves need no closure: in its graph they only enter
// the extra node, which has no edge out (a right-linear grammar: the
// state they leave is made final), or only leave it, and it has no edge in
// (a left-linear grammar: the extra node gets the first moves of each
// state it reaches, and is final when one of those is).
//
// Cost: the subset construction's (automata/ToDfa.cpp), plus one hash
// lookup of a short DFA name per DFA transition, plus O(n · symbols log n)
// for the refinement.  The construction stops at MAX_DFA_STATES states; the
// conversion is then refused with a reason, even where the minimal DFA
// would be small.
#include "conversion/MinimalDfa.h"

#include <algorithm>

#include "automata/Dfa.h"
#include "automata/construct/SubsetConstruction.h"
#include "conversion/LinearGraph.h"
#include "expression/GlushkovAutomaton.h"

bool CMinimalDfa::Accepts(const CString& text) const {
  int state = 0;
  for (const char c : text) {
    const auto at = m_strSymbols.find(c);
    if (at == CString::npos || state < 0 || state >= m_nStates) {
      return false;
    }
    state = Next(state, static_cast<int>(at));
    if (state < 0) {
      return false;
    }
  }
  return state >= 0 && state < m_nStates && IsFinal(state);
}

bool CMinimalDfa::FromMoves(int states, const CString& symbols, int start, std::vector<CIntegerNfa::NumberedMove> moves,
                            const std::vector<char>& finals, CMinimalDfa& dfa, CString& reason) {
  const int k = static_cast<int>(symbols.size());
  const CIntegerNfa form = CIntegerNfa::FromMoves(states, k, start, std::move(moves));
  CDfa subsets;
  subsets.m_symbols.assign(symbols.begin(), symbols.end());
  subsets.m_nSymbols = k;
  const bool startFinal = start >= 0 && start < static_cast<int>(finals.size()) && finals[static_cast<std::size_t>(start)] != 0;
  if (!ConstructDfa(form, form.Finals(finals), startFinal, subsets)) {
    reason = "The automaton needs more than " + std::to_string(MAX_DFA_STATES) + " states.";
    return false;
  }

  // The subset DFA as a table, by position.
  const int n = subsets.m_nStates;
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  std::vector<int> next(at(n) * at(k), -1);
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
  for (int c = k; c-- > 0;) {
    symbolIndex[static_cast<unsigned char>(symbols[at(c)])] = c;
  }
  for (int e = 0; e < subsets.m_transitions.m_nCount; ++e) {
    const CTransition& t = subsets.m_transitions.m_items[at(e)];
    const int from = subsets.FindState(t.m_strFrom);
    const int to = t.m_nTargets > 0 ? subsets.FindState(t.m_strTargets[0]) : -1;
    const int c = symbolIndex[static_cast<unsigned char>(t.m_chSymbol)];
    if (from >= 0 && to >= 0 && c >= 0) {
      next[at(from) * at(k) + at(c)] = to;
    }
  }

  // Each state's class representative: the lowest position of its class.
  std::vector<int> representative(at(n));
  for (int i = 0; i < n; ++i) {
    representative[at(i)] = i;
  }
  for (const std::vector<int>& cls : subsets.FindEquivalentStates()) {
    for (const int member : cls) {
      representative[at(member)] = cls.front();
    }
  }

  // Live states: those that reach a final state (backwards from the finals,
  // over the reversed moves).
  std::vector<std::vector<int>> sources(at(n));
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k; ++c) {
      const int q = next[at(p) * at(k) + at(c)];
      if (q >= 0) {
        sources[at(q)].push_back(p);
      }
    }
  }
  std::vector<char> live(at(n), 0);
  std::vector<int> pending;
  for (int p = 0; p < n; ++p) {
    if (subsets.m_states[at(p)].m_bFinal) {
      live[at(p)] = 1;
      pending.push_back(p);
    }
  }
  while (!pending.empty()) {
    const int q = pending.back();
    pending.pop_back();
    for (const int p : sources[at(q)]) {
      if (!live[at(p)]) {
        live[at(p)] = 1;
        pending.push_back(p);
      }
    }
  }

  // Breadth-first numbering of the live classes from the start's.
  CMinimalDfa result;
  result.m_strSymbols = symbols;
  std::vector<int> number(at(n), -1);  // per representative
  std::vector<int> order;              // representatives by new number
  if (n > 0 && live[0]) {
    number[at(representative[0])] = 0;
    order.push_back(representative[0]);
  }
  for (std::size_t done = 0; done < order.size(); ++done) {
    const int p = order[done];
    for (int c = 0; c < k; ++c) {
      const int q = next[at(p) * at(k) + at(c)];
      if (q >= 0 && live[at(q)] && number[at(representative[at(q)])] < 0) {
        number[at(representative[at(q)])] = static_cast<int>(order.size());
        order.push_back(representative[at(q)]);
      }
    }
  }
  result.m_nStates = std::max<int>(1, static_cast<int>(order.size()));
  result.m_next.assign(at(result.m_nStates) * at(k), -1);
  result.m_final.assign(at(result.m_nStates), 0);
  for (std::size_t s = 0; s < order.size(); ++s) {
    const int p = order[s];
    result.m_final[s] = subsets.m_states[at(p)].m_bFinal ? 1 : 0;
    for (int c = 0; c < k; ++c) {
      const int q = next[at(p) * at(k) + at(c)];
      if (q >= 0 && live[at(q)]) {
        result.m_next[s * at(k) + at(c)] = number[at(representative[at(q)])];
      }
    }
  }
  dfa = std::move(result);
  return true;
}

bool CMinimalDfa::FromExpression(const CExpression& expression, CMinimalDfa& dfa, CString& reason) {
  CGlushkovAutomaton positions;
  if (!positions.Build(expression, reason)) {
    return false;
  }
  const CString& symbols = positions.Alphabet();
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), 0);
  for (std::size_t c = 0; c < symbols.size(); ++c) {
    symbolIndex[static_cast<unsigned char>(symbols[c])] = static_cast<int>(c);
  }
  std::vector<CIntegerNfa::NumberedMove> moves;
  moves.reserve(positions.Moves().size());
  for (const CGlushkovAutomaton::Move& m : positions.Moves()) {
    moves.push_back({m.from, symbolIndex[static_cast<unsigned char>(positions.Letter(m.to))], m.to});
  }
  return FromMoves(positions.Positions() + 1, symbols, 0, std::move(moves), positions.Finals(), dfa, reason);
}

bool CMinimalDfa::FromGraph(const CLinearGraph& graph, CMinimalDfa& dfa, CString& reason) {
  const CString& symbols = graph.m_strTerminals;
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
  for (std::size_t c = 0; c < symbols.size(); ++c) {
    symbolIndex[static_cast<unsigned char>(symbols[c])] = static_cast<int>(c);
  }
  // The word chains spelled out: fresh states after the graph's nodes.
  int states = graph.m_nNodes;
  std::vector<char> finals(static_cast<std::size_t>(states), 0);
  finals[static_cast<std::size_t>(graph.m_nFinal)] = 1;
  std::vector<CIntegerNfa::NumberedMove> moves;
  std::vector<int> emptyTargets;  // the nodes the extra node moves to emptily
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    if (e.word.empty()) {
      if (e.to == graph.m_nFinal && e.to == graph.ExtraNode()) {
        finals[static_cast<std::size_t>(e.from)] = 1;
      } else if (e.from == graph.ExtraNode()) {
        emptyTargets.push_back(e.to);
      }
      continue;
    }
    int from = e.from;
    for (std::size_t i = 0; i < e.word.size(); ++i) {
      const int c = symbolIndex[static_cast<unsigned char>(e.word[i])];
      const bool last = i + 1 == e.word.size();
      const int to = last ? e.to : states++;
      if (!last) {
        finals.push_back(0);
      }
      if (c < 0) {
        break;  // a letter that is no terminal reads nothing
      }
      moves.push_back({from, c, to});
      from = to;
    }
  }
  // The extra node's empty moves: it takes over the first moves of every
  // node it reaches, and their finality.  (It has no edge in, so one level
  // is all there is.)
  if (!emptyTargets.empty()) {
    const int extra = graph.ExtraNode();
    const std::size_t count = moves.size();
    for (const int target : emptyTargets) {
      if (finals[static_cast<std::size_t>(target)]) {
        finals[static_cast<std::size_t>(extra)] = 1;
      }
      for (std::size_t m = 0; m < count; ++m) {
        if (moves[m].from == target) {
          moves.push_back({extra, moves[m].symbol, moves[m].to});
        }
      }
    }
  }
  return FromMoves(states, symbols, graph.m_nStart, std::move(moves), finals, dfa, reason);
}

bool CMinimalDfa::FromGrammar(const CGrammar& grammar, CMinimalDfa& dfa, CString& reason) {
  CLinearGraph graph;
  if (!CLinearGraph::FromGrammar(grammar, graph, reason)) {
    return false;
  }
  return FromGraph(graph, dfa, reason);
}
