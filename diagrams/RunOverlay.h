// The marks of a string run, drawn over an automaton diagram without
// touching the picture underneath: the window keeps the diagram and shows
// these marks as its overlay picture.
#pragma once

#include "automata/run/StringRun.h"
#include "diagrams/common/DiagramGeometry.h"
#include "winlib/DC.h"

// The colour of every run mark on the diagram (the current states' rings and
// the moves just taken): a pink that no diagram uses, far from the green
// start, the yellow final rings, the red states and the blue backgrounds.
constexpr COLORREF kRunMarkColor = RGB(255, 0, 192);

// Draws the run at `step` (0 ... run.GetLastStep()) onto `dc` over the
// client area `client`, the diagram's states and edges found through
// `geometry`:
// - a ring around each current state, and the moves just taken in a thick
//   line, both in kRunMarkColor;
// - across the top, the input, one cell per symbol: the symbols read in
//   grey, the next one in kRunMarkColor (in red when the run stopped on it),
//   the rest in white; a long input scrolls so that the next symbol shows;
//   below it the keys;
// - at the bottom, the step and the current states and, at the last step,
//   the verdict with its reason.
void DrawRunOverlay(CDC& dc, const CRect& client, const CDiagramGeometry& geometry, const CStringRun& run, int step);

// The two halves of DrawRunOverlay, for a window that scrolls and zooms:
// the marks on the diagram in picture coordinates, drawn only where they
// could touch `visible` (the part of the picture shown), and the texts
// (input strip, keys, step, states, verdict) laid out in `client`, which a
// scrolling window paints in client pixels over its view.
void DrawRunMarks(CDC& dc, const CRect& visible, const CDiagramGeometry& geometry, const CStringRun& run, int step);
void DrawRunPanel(CDC& dc, const CRect& client, const CStringRun& run, int step);
// The height of the panel's bottom band in `dc`'s font: the step and states
// line and the verdict's line below it, which is kept free from the first
// step on, so the verdict appearing at the last step covers nothing new.
int RunPanelBottomHeight(const CDC& dc);
