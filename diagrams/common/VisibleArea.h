// The client area a picture is drawn into, used to leave out drawing calls
// that cannot change a single pixel of it.
#pragma once

#include <array>

#include "base/Types.h"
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

  // Whether a text drawn with some width could touch the area, where
  // `touches(bound)` says whether the drawing could when the text is at
  // most `bound` pixels wide.  It is asked with a bound from the text's
  // length alone and, only when that one could touch, with a closer bound
  // from the text's characters; the text itself is never measured whole.
  template <class Touches>
  bool TextMayTouch(const CString& text, Touches touches) {
    return touches(LengthWidthBound(text)) && touches(CharacterWidthBound(text));
  }

  // Widths no rendering of `text` exceeds: its length times the widest
  // character, and the sum of its characters' widths, each with a generous
  // allowance for kerning and rounding.  Every character is measured once
  // in the object's life.
  int LengthWidthBound(const CString& text);
  int CharacterWidthBound(const CString& text);
  // A height no line of text exceeds.
  int TextHeightBound();

 private:
  CDC& m_dc;
  CRect m_client;
  int CharWidth(unsigned char c);      // with the allowance
  std::array<int, 256> m_charWidth{};  // with the allowance; 0: not measured yet
  int m_nWidest = 0;                   // widest of all; 0: not measured yet
  int m_nTextHeight = 0;               // 0: not measured yet
};
