// The layered picture of an automaton: Graphviz's dot engine places the
// states in columns from left to right and routes curved edges between them;
// the picture is then drawn through CDC in the classic diagram's colours.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "diagrams/AutomatonDiagram.h"
#include "winlib/DC.h"

// Above this many states the layout trades some of its crossing reduction
// for speed, so that even a DFA of MAX_DFA_STATES states opens in time.
constexpr int kQuickLayoutStates = 200;
// Above this many states (a huge NFA) the layered layout is refused: it
// would take minutes.
constexpr int kMaxLayeredStates = 2500;

// Lays out `automaton` and paints it onto `dc`: a background rectangle of
// the scheme's colour covering the picture, each edge as a curve in the
// classic shades with a red arrowhead and one label listing its symbols,
// then the states (final ones ringed in yellow, the start state green, the
// others red) with their names.  `positions`, when given, receives each
// state's centre.  False, with `reason`, when Graphviz fails or the
// automaton is too large; nothing is drawn then.
bool DrawLayeredDiagram(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme, CString& reason,
                        std::vector<CPoint>* positions = nullptr);
