// Drawing the part of an automaton built so far.
//
// The classic diagram places state i of n by i and n alone, and colours the
// k-th edge by k: a picture of the partial records themselves would put
// every state and edge elsewhere at every step.  So the finished automaton
// is laid out and drawn, and a mask leaves out what the partial records do
// not hold yet (CDiagramMask); the shade counter and the label groups still
// run over every edge, so what is drawn is already where, and in the colour
// in which, the finished picture has it.
//
// States are matched by name and edges by (source name, symbol, target
// name), so any records that are a part of the finished ones will do.
//
// Cost: one name look-up per state and one transition look-up per edge of
// the finished automaton, on top of the drawing.
#include "diagrams/StepPicture.h"

#include <algorithm>
#include <vector>

#include "diagrams/classic/AutomatonDrawing.h"

void DrawBuiltPart(const CAutomaton& finished, const CAutomaton& built, CDC& dc, const CRect& client,
                   const CDiagramScheme& scheme, bool bWhole) {
  std::vector<CDiagramState> states = ListDiagramStates(finished, scheme);
  const std::vector<CDiagramState> builtStates = ListDiagramStates(built, scheme);
  const std::vector<CDiagramEdge> edges = ListDiagramEdges(finished);
  const int nSymbols = std::clamp(finished.m_nSymbols, 0, static_cast<int>(finished.m_symbols.size()));
  const std::vector<char> symbols(finished.m_symbols.begin(), finished.m_symbols.begin() + nSymbols);

  CDiagramMask mask;
  mask.m_stateShown.assign(states.size(), 0);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const int at = built.FindState(*states[i].m_pName);
    if (at < 0 || at >= static_cast<int>(builtStates.size())) {
      continue;
    }
    mask.m_stateShown[i] = 1;
    states[i].m_bFinal = builtStates[static_cast<std::size_t>(at)].m_bFinal;
    states[i].m_bStart = builtStates[static_cast<std::size_t>(at)].m_bStart;
  }
  mask.m_edgeShown.assign(edges.size(), 0);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const CDiagramEdge& e = edges[k];
    mask.m_edgeShown[k] = built.HasTransition(*states[static_cast<std::size_t>(e.m_nFrom)].m_pName,
                                              symbols[static_cast<std::size_t>(e.m_nSymbol)],
                                              *states[static_cast<std::size_t>(e.m_nTo)].m_pName)
                              ? 1
                              : 0;
  }
  DrawAutomatonDiagram(dc, client, scheme, states, symbols, edges, bWhole, &mask);
}
