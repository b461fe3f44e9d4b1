// The layered picture of an automaton: Graphviz's dot engine places the
// states in columns from left to right and routes the edges between them;
// the picture is then drawn through CDC in the classic diagram's colours.
//
// It is made in three steps, so that a window can run the middle one (the
// slow one) away from its own thread: MeasureLayered (the drawing surface
// measures every name), PlaceLayered (LayeredPlacement.h: Graphviz, no
// drawing surface) and DrawLayeredPlacement.  DrawLayeredDiagram does all
// three at once.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "diagrams/graphviz/LayeredPlacement.h"
#include "winlib/DC.h"

class CLayeredGeometry;

// What dot needs of `automaton`, with each state's ellipse sized to its name
// in `dc`'s font: as wide as the name and 20 pixels, 20 high, unless the
// name's corners would then stick out of the ellipse (a long name such as
// q1+q2+q3): it is then widened until they are inside.
CLayeredInput MeasureLayered(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme);

// Paints the laid-out automaton onto `dc`: a background rectangle of the
// scheme's colour covering the picture, each edge in the classic shades with
// a red arrowhead and one label listing its symbols, then the states (final
// ones ringed in yellow, the start state green, the others red) with their
// names.  An arrow dot did not route is a straight line between the two
// ellipses (a loop: a small circle over its state), its label at its middle.
// `geometry`, when given (and empty), receives where each state and edge
// was drawn.
void DrawLayeredPlacement(const CAutomaton& automaton, const CLayeredInput& input, const CLayeredPlacement& placement,
                          CDC& dc, const CDiagramScheme& scheme, CLayeredGeometry* geometry = nullptr);

// All three steps.  False, with `reason`, when Graphviz fails or the
// automaton is too large; nothing is drawn then.
bool DrawLayeredDiagram(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme, CString& reason,
                        CLayeredGeometry* geometry = nullptr);
