// Leaving out invisible drawing calls.
//
// A large automaton puts most of its states, edges and labels far outside the
// window: the row is laid out at fixed positions and nothing is scaled.  Such
// calls change no pixel, yet measuring a long state name costs the window
// system tens of microseconds, and every call kept is painted again at every
// repaint.  So the diagram asks first whether a call could touch the client
// area, judged with bounds that are never too small, and makes only those
// that could.  Everything that can be seen is drawn exactly as before.
#include "diagrams/common/VisibleArea.h"

#include <algorithm>

void CVisibleArea::Segment(int x1, int y1, int x2, int y2, int penWidth) {
  const int margin = penWidth + 1;
  if (Touches(std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin + 1,
              std::max(y1, y2) + margin + 1)) {
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
  }
}

// Rounding loses under a pixel per character and kerning moves a pair by a
// pixel or two; three pixels more per character, and sixteen per text, cover
// both.
constexpr int kCharAllowance = 3;
constexpr int kTextAllowance = 16;

int CVisibleArea::CharWidth(unsigned char c) {
  int& width = m_charWidth[c];
  if (width == 0) {
    width = std::max(0, m_dc.GetTextExtent(CString(1, static_cast<char>(c))).cx) + kCharAllowance;
  }
  return width;
}

int CVisibleArea::LengthWidthBound(const CString& text) {
  if (m_nWidest == 0) {
    for (int c = 0; c < 256; ++c) {
      m_nWidest = std::max(m_nWidest, CharWidth(static_cast<unsigned char>(c)));
    }
  }
  const long long bound = kTextAllowance + static_cast<long long>(text.size()) * m_nWidest;
  return static_cast<int>(std::min<long long>(bound, 1 << 30));
}

int CVisibleArea::CharacterWidthBound(const CString& text) {
  long long bound = kTextAllowance;
  for (char c : text) {
    bound += CharWidth(static_cast<unsigned char>(c));
  }
  return static_cast<int>(std::min<long long>(bound, 1 << 30));
}

int CVisibleArea::TextHeightBound() {
  if (m_nTextHeight == 0) {
    m_nTextHeight = std::max(1, m_dc.GetTextExtent("Ag").cy) + 8;
  }
  return m_nTextHeight;
}
