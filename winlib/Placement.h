// Placing a window beside another: a window opened from another one goes
// next to it rather than over it.
#pragma once

#include "winlib/Types.h"

class CWnd;

// The side of the anchor a window goes to first.
enum class PlaceSide { Left, Right };

// Moves `wnd` beside `anchor`, `gap` pixels from it, tops aligned: on the
// `preferred` side when the screen's work area has room for the whole window
// there, else on the other side when that has room.  When neither has room,
// it goes to the side with more room (the preferred one on a tie), still
// beside the anchor and not over it, and runs past the work area there.
// The top is moved down or up as far as needed to keep the window inside
// the work area; a window taller than the work area starts at its top.
//
// Only moves: the window keeps its size.  Nothing happens unless both
// windows are open, `wnd` is a top-level window (not a control) and the
// anchor is visible.  Returns whether it moved.
bool PlaceBeside(CWnd& wnd, const CWnd& anchor, PlaceSide preferred, int gap = 8);

// A top-level window's place to keep and give back, as the platform's
// window placement: the frame's top-left corner on the screen and the
// window's own size without the title bar and border (which the window
// system adds, and may draw differently next time).  GetWindowPlace gives
// an empty rectangle for a window that is not open; SetWindowPlace moves
// and sizes the window so GetWindowPlace then gives `place` again, within
// the window's smallest size.
CRect GetWindowPlace(const CWnd& wnd);
void SetWindowPlace(CWnd& wnd, const CRect& place);
