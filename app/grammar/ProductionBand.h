// The black band in which the productions browser and the Delete Production
// dialog show one production, and the paging of their "<<" and ">>" buttons.
#pragma once

#include "grammar/Types.h"
#include "winlib/Types.h"

class CDC;
class CWnd;

// Paints `client` black except a 40-pixel strip at its right edge, and
// `text` in white on black centred about x = 100 at y = 10.  An empty text
// leaves the band empty.
void PaintProductionBand(CDC& dc, const CRect& client, const CString& text);

// Moves `index` one step (`step` is -1 or +1) within 0 .. count - 1 and
// repaints `wnd`; at either end shows the information box that no previous
// or next production exists and leaves `index` as it is.  Returns true when
// it moved.
bool PageProduction(CWnd& wnd, int& index, int step, int count);
