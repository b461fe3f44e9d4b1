// From an automaton record to the diagram.
//
// The picture visits the transitions as if it tested every (source, target,
// symbol) triple in that nesting with HasTransition.  Testing the triples
// costs states² × symbols look-ups, far too many for a DFA of a thousand
// states, so the transitions are listed from the table instead: each stored
// (from, symbol, target) is turned into positions through the automaton's
// own name index and a symbol index, then the list is sorted into the triple
// order and repeats are dropped.  The result is the same set, in the same
// order: a triple holds exactly when some stored entry leaves that from-name
// on that symbol with that name among its targets.  State names are unique
// within an automaton (AddState and the DFA's name generator see to it), so
// a name stands for one position; every alphabet position that carries the
// symbol takes part, as in the loops.
//
// Cost: O(T log T) for T stored target names.  A chain of transitions names
// each state twice in a row (as a target, then as the next source), so the
// last name looked up is remembered.
#include "diagrams/classic/AutomatonDrawing.h"

#include <algorithm>

namespace {

// Positions of state names, remembering the last answer.
class CPositionFinder {
 public:
  explicit CPositionFinder(const CAutomaton& a) : m_automaton(a) {}
  int Find(const CString& name) {
    if (m_pLast == nullptr || *m_pLast != name) {
      m_pLast = &name;
      m_nLast = m_automaton.FindState(name);
    }
    return m_nLast;
  }

 private:
  const CAutomaton& m_automaton;
  const CString* m_pLast = nullptr;  // the name last looked up (still alive in the table)
  int m_nLast = -1;
};

}  // namespace

std::vector<CDiagramEdge> ListDiagramEdges(const CAutomaton& automaton) {
  const int nSymbols = std::clamp(automaton.m_nSymbols, 0, static_cast<int>(automaton.m_symbols.size()));
  // Alphabet positions by symbol, in ascending order.
  std::vector<std::vector<int>> symbolPositions(256);
  for (int t = 0; t < nSymbols; ++t) {
    symbolPositions[static_cast<unsigned char>(automaton.m_symbols[static_cast<std::size_t>(t)])].push_back(t);
  }

  CPositionFinder positions(automaton);
  const CTransitionTable& table = automaton.m_transitions;
  const int used = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  std::vector<CDiagramEdge> edges;
  edges.reserve(static_cast<std::size_t>(used));
  for (int k = 0; k < used; ++k) {
    const CTransition& entry = table.m_items[static_cast<std::size_t>(k)];
    const std::vector<int>& symbolsAt = symbolPositions[static_cast<unsigned char>(entry.m_chSymbol)];
    if (symbolsAt.empty()) {
      continue;
    }
    const int i = positions.Find(entry.m_strFrom);
    if (i < 0) {
      continue;
    }
    const int targets = std::clamp(entry.m_nTargets, 0, static_cast<int>(entry.m_strTargets.size()));
    for (int g = 0; g < targets; ++g) {
      const int j = positions.Find(entry.m_strTargets[static_cast<std::size_t>(g)]);
      if (j < 0) {
        continue;
      }
      for (int t : symbolsAt) {
        edges.push_back(CDiagramEdge{i, j, t});
      }
    }
  }
  SortDiagramEdges(edges);
  return edges;
}

std::vector<CDiagramState> ListDiagramStates(const CAutomaton& automaton, const CDiagramScheme& scheme) {
  const int n = std::clamp(automaton.m_nStates, 0, static_cast<int>(automaton.m_states.size()));
  std::vector<CDiagramState> states(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CState& state = automaton.m_states[static_cast<std::size_t>(i)];
    CDiagramState& d = states[static_cast<std::size_t>(i)];
    d.m_pName = &state.m_strName;
    d.m_bFinal = scheme.m_bFinalByFlag ? state.m_bFinal : automaton.IsFinalState(state.m_strName);
    d.m_bStart = automaton.IsStartState(state.m_strName);
  }
  return states;
}

void DrawAutomaton(CAutomaton& automaton, CDC& dc, const CRect& client, const CDiagramScheme& scheme, bool bWhole) {
  const std::vector<CDiagramState> states = ListDiagramStates(automaton, scheme);
  const int n = static_cast<int>(states.size());
  const int nSymbols = std::clamp(automaton.m_nSymbols, 0, static_cast<int>(automaton.m_symbols.size()));
  const std::vector<char> symbols(automaton.m_symbols.begin(), automaton.m_symbols.begin() + nSymbols);

  const std::vector<CPoint> pos =
      DrawAutomatonDiagram(dc, client, scheme, states, symbols, ListDiagramEdges(automaton), bWhole);
  for (int i = 0; i < n; ++i) {
    automaton.m_states[static_cast<std::size_t>(i)].m_x = pos[static_cast<std::size_t>(i)].x;
    automaton.m_states[static_cast<std::size_t>(i)].m_y = pos[static_cast<std::size_t>(i)].y;
  }
}
