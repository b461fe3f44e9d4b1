// Leaving out invisible drawing calls.
//
// A large automaton puts most of its states, edges and labels far outside the
// window: the row is laid out at fixed positions and nothing is scaled.  Such
// calls change no pixel, yet measuring a long state name costs the window
// system tens of microseconds, and every call kept is painted again at every
// repaint.  So the diagram asks first whether a call could touch the client
// area, judged with bounds that are never too small, and makes only those
// that could.  Everything that can be seen is drawn exactly as before.
#include "diagrams/VisibleArea.h"

#include <algorithm>

void CVisibleArea::Segment(int x1, int y1, int x2, int y2, int penWidth) {
  const int margin = penWidth + 1;
  if (Touches(std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin + 1,
              std::max(y1, y2) + margin + 1)) {
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
  }
}

int CVisibleArea::TextWidthBound(const CString& text) {
  int sum = 16;
  for (char c : text) {
    int& width = m_charWidth[static_cast<unsigned char>(c)];
    if (width == 0) {
      width = std::max(1, m_dc.GetTextExtent(CString(1, c)).cx);
    }
    // Rounding loses under a pixel per character and kerning moves a pair
    // by a pixel or two; three pixels more per character covers both.
    sum += width + 3;
  }
  return sum;
}

int CVisibleArea::TextHeightBound() {
  if (m_nTextHeight == 0) {
    m_nTextHeight = std::max(1, m_dc.GetTextExtent("Ag").cy) + 8;
  }
  return m_nTextHeight;
}
