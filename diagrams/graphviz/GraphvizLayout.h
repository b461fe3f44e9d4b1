// The layered picture of an automaton: Graphviz's dot engine places the
// states in columns from left to right and routes curved edges between them;
// the picture is then drawn through CDC in the classic diagram's colours.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "winlib/DC.h"

class CLayeredGeometry;

// Above this many states the layout trades crossing reduction and curved
// edges (straight ones instead) for speed.
constexpr int kQuickLayoutStates = 60;
// Above this many states the layered layout is refused (the classic
// picture stays): dot needed 0.4 s of processor time for a dense DFA of 207
// states but 40 s for one of 959, far beyond what a student should wait.
constexpr int kMaxLayeredStates = 300;

// Lays out `automaton` and paints it onto `dc`: a background rectangle of
// the scheme's colour covering the picture, each edge as a curve in the
// classic shades with a red arrowhead and one label listing its symbols,
// then the states (final ones ringed in yellow, the start state green, the
// others red) with their names.  `geometry`, when given (and empty),
// receives where each state and edge was drawn.  False, with `reason`, when
// Graphviz fails or the automaton is too large; nothing is drawn then.
bool DrawLayeredDiagram(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme, CString& reason,
                        CLayeredGeometry* geometry = nullptr);
