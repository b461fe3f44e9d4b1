// Drawing an NFA or a DFA record: what CNfa::Draw and CDfa::Draw share.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "winlib/DC.h"

// The transitions the diagram draws, in visiting order: every (source
// position i, target position j, symbol position t) for which HasTransition
// holds for (name of i, symbol t, name of j), ordered by i, then j, then t.
// Only the stored transitions are visited, never all the triples.
std::vector<CDiagramEdge> ListDiagramEdges(const CAutomaton& automaton);

// Paints `automaton` in `scheme` onto `dc` over `client` and writes every
// state's position into its m_x and m_y.  `bWhole`: the whole picture, not
// only what touches `client` (see DrawAutomatonDiagram).
void DrawAutomaton(CAutomaton& automaton, CDC& dc, const CRect& client, const CDiagramScheme& scheme,
                   bool bWhole = false);

// The states as the diagram sees them: names, final and start flags, in
// position order (final by the state's flag or by the final list, as the
// scheme says).
std::vector<CDiagramState> ListDiagramStates(const CAutomaton& automaton, const CDiagramScheme& scheme);
