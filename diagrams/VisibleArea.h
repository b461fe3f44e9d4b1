// The client area a picture is drawn into, used to leave out drawing calls
// that cannot change a single pixel of it.
#pragma once

#include <array>

#include "grammar/Types.h"
#include "winlib/DC.h"

class CVisibleArea {
 public:
  CVisibleArea(CDC& dc, const CRect& client) : m_dc(dc), m_client(client) {}

  // True when the box [left, right) x [top, bottom) meets the client area.
  bool Touches(int left, int top, int right, int bottom) const {
    return left < m_client.right && right > m_client.left && top < m_client.bottom && bottom > m_client.top;
  }

  // Draws the line from (x1, y1) to (x2, y2) with the selected pen of width
  // `penWidth`, unless every pixel it could cover lies outside.
  void Segment(int x1, int y1, int x2, int y2, int penWidth);

  // A width no rendering of `text` exceeds: the characters' own widths plus
  // a generous allowance for kerning and rounding.  Costs one measurement
  // per distinct character over the life of the object, not one per text.
  int TextWidthBound(const CString& text);
  // A height no line of text exceeds.
  int TextHeightBound();

 private:
  CDC& m_dc;
  CRect m_client;
  std::array<int, 256> m_charWidth{};  // 0: not measured yet
  int m_nTextHeight = 0;               // 0: not measured yet
};
