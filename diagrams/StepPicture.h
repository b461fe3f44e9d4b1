// The picture of a construction in progress: the finished automaton's
// classic diagram with only the part built so far drawn, each state and
// edge in its final place and colour.
#pragma once

#include "automata/Automaton.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "winlib/DC.h"

// Whether the window's picture of `automaton` is drawn whole, or only the
// part its client area shows (an automaton whose names are too long to
// measure them all; AutomatonWindowDraw.cpp).  The steps draw as that
// picture is drawn, so the last step is the same picture.
bool WholePictureAffordable(const CAutomaton& automaton);

// Paints `finished` in `scheme` onto `dc` over `client` as DrawAutomaton
// does (`bWhole` as there), leaving out every state whose name `built`
// lacks and every edge `built` does not hold.  The states drawn take their
// final and start marks from `built`, which may not have them yet.  When
// `built` holds all of `finished`, the drawing is DrawAutomaton's, call for
// call.
void DrawBuiltPart(const CAutomaton& finished, const CAutomaton& built, CDC& dc, const CRect& client,
                   const CDiagramScheme& scheme, bool bWhole);
