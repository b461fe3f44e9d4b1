// From an automaton record to the diagram.
//
// The picture visits the transitions as if it tested every (source, target,
// symbol) triple in that nesting with HasTransition.  Testing the triples
// costs states² × symbols look-ups, far too many for a DFA of a thousand
// states, so the transitions are listed from the table instead: each stored
// (from, symbol, target) is turned into positions through a name index and a
// symbol index, then the list is sorted into the triple order and repeats are
// dropped.  The result is the same set, in the same order: a triple holds
// exactly when some stored entry leaves that from-name on that symbol with
// that name among its targets, and every position carrying the name (and
// every alphabet position carrying the symbol) takes part, as in the loops.
//
// Cost: O(T log T) for T stored target names, plus O(states) to index.
#include "diagrams/AutomatonDrawing.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// Positions by name: the first position of each name, and for each position
// the next one with the same name (-1 at the end).
class CNameIndex {
 public:
  explicit CNameIndex(const CAutomaton& a) {
    const int n = std::clamp(a.m_nStates, 0, static_cast<int>(a.m_states.size()));
    m_next.assign(static_cast<std::size_t>(n), -1);
    m_first.reserve(static_cast<std::size_t>(n));
    // Walking backwards leaves each name's chain in ascending order.
    for (int i = n - 1; i >= 0; --i) {
      const std::string_view name(a.m_states[static_cast<std::size_t>(i)].m_strName);
      auto [it, inserted] = m_first.emplace(name, i);
      if (!inserted) {
        m_next[static_cast<std::size_t>(i)] = it->second;
        it->second = i;
      }
    }
  }
  int First(std::string_view name) const {
    auto found = m_first.find(name);
    return found == m_first.end() ? -1 : found->second;
  }
  int Next(int position) const { return m_next[static_cast<std::size_t>(position)]; }

 private:
  std::unordered_map<std::string_view, int> m_first;
  std::vector<int> m_next;
};

}  // namespace

std::vector<CDiagramEdge> ListDiagramEdges(const CAutomaton& automaton) {
  const CNameIndex names(automaton);
  const int nSymbols = std::clamp(automaton.m_nSymbols, 0, static_cast<int>(automaton.m_symbols.size()));
  // Alphabet positions by symbol, in ascending order.
  std::vector<std::vector<int>> symbolPositions(256);
  for (int t = 0; t < nSymbols; ++t) {
    symbolPositions[static_cast<unsigned char>(automaton.m_symbols[static_cast<std::size_t>(t)])].push_back(t);
  }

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
    const int targets = std::clamp(entry.m_nTargets, 0, static_cast<int>(entry.m_strTargets.size()));
    for (int i = names.First(entry.m_strFrom); i >= 0; i = names.Next(i)) {
      for (int g = 0; g < targets; ++g) {
        for (int j = names.First(entry.m_strTargets[static_cast<std::size_t>(g)]); j >= 0; j = names.Next(j)) {
          for (int t : symbolsAt) {
            edges.push_back(CDiagramEdge{i, j, t});
          }
        }
      }
    }
  }
  SortDiagramEdges(edges);
  return edges;
}

void DrawAutomaton(CAutomaton& automaton, CDC& dc, const CRect& client, const CDiagramScheme& scheme) {
  const int n = std::clamp(automaton.m_nStates, 0, static_cast<int>(automaton.m_states.size()));
  std::vector<CDiagramState> states(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CState& state = automaton.m_states[static_cast<std::size_t>(i)];
    CDiagramState& d = states[static_cast<std::size_t>(i)];
    d.m_pName = &state.m_strName;
    d.m_bFinal = scheme.m_bFinalByFlag ? state.m_bFinal : automaton.IsFinalState(state.m_strName);
    d.m_bStart = automaton.IsStartState(state.m_strName);
  }
  const int nSymbols = std::clamp(automaton.m_nSymbols, 0, static_cast<int>(automaton.m_symbols.size()));
  const std::vector<char> symbols(automaton.m_symbols.begin(), automaton.m_symbols.begin() + nSymbols);

  const std::vector<CPoint> pos =
      DrawAutomatonDiagram(dc, client, scheme, states, symbols, ListDiagramEdges(automaton));
  for (int i = 0; i < n; ++i) {
    automaton.m_states[static_cast<std::size_t>(i)].m_x = pos[static_cast<std::size_t>(i)].x;
    automaton.m_states[static_cast<std::size_t>(i)].m_y = pos[static_cast<std::size_t>(i)].y;
  }
}
