// The picture of one derivation: one level per production, white lines on a
// black area, variables in white and terminals in red.
#pragma once

#include <vector>

#include "grammar/Types.h"
#include "winlib/DC.h"

// The running position where the tree starts.
constexpr int kDerivationTreeRoot = 400;

// Draws the production `text` (such as "S->aA") as level `nStep` of the tree,
// hanging from the running position *px, and moves *px to where the next
// production hangs.  `linearity` is the grammar's: the left side is written
// right of the spine for a right-linear grammar, left of it otherwise.
void DrawStep(CDC& dc, int* px, int nStep, const CString& text, int linearity);

// Draws the whole tree of a derivation whose productions are `steps`, in
// order: the black area (800 x 600, grown to cover a larger tree), then
// every level.
void DrawDerivationTree(CDC& dc, const std::vector<CString>& steps, int linearity);
