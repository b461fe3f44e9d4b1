// PlaceBeside works on frames (title bar and border included, as
// GetWindowRect gives them) against the work area of the anchor's screen
// (GetWorkArea: the screen less its panels and docks).  The window is moved
// by its frame's top-left corner, so its size, frame and client alike, is
// never touched: a resize would undo a size the user chose, and a dialog's
// fixed size is part of its template.
#include "winlib/Placement.h"

#include <QWidget>
#include <algorithm>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

bool PlaceBeside(CWnd& wnd, const CWnd& anchor, PlaceSide preferred, int gap) {
  if (!wnd.IsWindow() || !anchor.IsWindowVisible() || !wnd.GetImpl()->m_pFrame->isWindow()) {
    return false;
  }
  CRect self, beside;
  wnd.GetWindowRect(&self);
  anchor.GetWindowRect(&beside);
  const CRect area = GetWorkArea(&anchor);
  const int width = self.Width();
  const int height = self.Height();

  const int leftX = beside.left - gap - width;  // the frame's left edge on the left side
  const int rightX = beside.right + gap;        // and on the right side
  const bool leftFits = leftX >= area.left;
  const bool rightFits = rightX + width <= area.right;
  bool toLeft = preferred == PlaceSide::Left;
  if (toLeft ? !leftFits : !rightFits) {
    if (toLeft ? rightFits : leftFits) {
      toLeft = !toLeft;
    } else {
      // No room on either side: the side with more room.
      const int roomLeft = beside.left - gap - area.left;
      const int roomRight = area.right - (beside.right + gap);
      if (roomLeft != roomRight) toLeft = roomLeft > roomRight;
    }
  }
  const int x = toLeft ? leftX : rightX;
  const int y = std::max(area.top, std::min(beside.top, area.bottom - height));
  wnd.GetImpl()->m_pFrame->move(x, y);
  return true;
}

CRect GetWindowPlace(const CWnd& wnd) {
  if (!wnd.IsWindow()) return CRect{};
  const QWidget* frame = wnd.GetImpl()->m_pFrame;
  const QPoint corner = frame->isWindow() ? frame->frameGeometry().topLeft() : frame->pos();
  return CRect{corner.x(), corner.y(), corner.x() + frame->width(), corner.y() + frame->height()};
}

void SetWindowPlace(CWnd& wnd, const CRect& place) {
  if (!wnd.IsWindow()) return;
  QWidget* frame = wnd.GetImpl()->m_pFrame;
  frame->resize(place.Width(), place.Height());
  frame->move(place.left, place.top);
}
