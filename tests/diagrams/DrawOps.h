// Helpers for reading a recorded drawing in tests: the calls of one kind, and
// compact descriptions of lines, texts and shapes that compare as values.
#pragma once

#include <ostream>
#include <tuple>
#include <vector>

#include "winlib/DC.h"

// The colours of the diagrams.
namespace diagram_colour {
constexpr COLORREF kBlue = RGB(0, 125, 255);        // NFA background
constexpr COLORREF kLavender = RGB(125, 125, 255);  // DFA background
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
}  // namespace diagram_colour

// One recorded line. operator== compares every field through std::tie, so comparing vectors checks
// order, coordinates, pen colour and width at once.
struct Seg {
  int x1, y1, x2, y2;
  COLORREF pen;
  int width;
  bool operator==(const Seg& o) const {
    return std::tie(x1, y1, x2, y2, pen, width) == std::tie(o.x1, o.y1, o.x2, o.y2, o.pen, o.width);
  }
};

// A recorded text at its origin x1, y1. bk is the background colour it was written on, which is
// how tests tell labels from state names.
struct Txt {
  int x, y;
  CString text;
  COLORREF color;
  COLORREF bk;
  bool operator==(const Txt& o) const {
    return std::tie(x, y, text, color, bk) == std::tie(o.x, o.y, o.text, o.color, o.bk);
  }
};

// A rectangle or ellipse with its bounding corners; kind keeps the two apart when both lie in one
// vector.
struct Box {
  CDrawOp::Kind kind;
  int x1, y1, x2, y2;
  COLORREF brush;
  COLORREF pen;
  int width;
  bool operator==(const Box& o) const {
    return std::tie(kind, x1, y1, x2, y2, brush, pen, width) ==
           std::tie(o.kind, o.x1, o.y1, o.x2, o.y2, o.brush, o.pen, o.width);
  }
};

// gtest prints mismatching values with these. Colours are printed in hex, and std::dec is restored
// so that later numbers print in decimal.
inline std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "line (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") pen " << std::hex << s.pen
            << std::dec << " w" << s.width;
}
inline std::ostream& operator<<(std::ostream& os, const Txt& t) {
  return os << "text '" << t.text << "' at (" << t.x << "," << t.y << ") colour " << std::hex << t.color << " on "
            << t.bk << std::dec;
}
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << (b.kind == CDrawOp::Ellipse ? "ellipse" : "rectangle") << " (" << b.x1 << "," << b.y1 << ")-(" << b.x2
            << "," << b.y2 << ") brush " << std::hex << b.brush << " pen " << b.pen << std::dec << " w" << b.width;
}

// These filters keep the recording order, so expected vectors must list calls in drawing order.
inline std::vector<Seg> LinesOf(const std::vector<CDrawOp>& ops) {
  std::vector<Seg> out;
  for (const CDrawOp& op : ops) {
    if (op.kind == CDrawOp::Line) out.push_back({op.x1, op.y1, op.x2, op.y2, op.penColor, op.penWidth});
  }
  return out;
}

inline std::vector<Txt> TextsOf(const std::vector<CDrawOp>& ops) {
  std::vector<Txt> out;
  for (const CDrawOp& op : ops) {
    if (op.kind == CDrawOp::Text) out.push_back({op.x1, op.y1, op.text, op.textColor, op.bkColor});
  }
  return out;
}

// Rectangles and ellipses are kept together, which lets tests check that the background rectangle
// comes before the state ellipses.
inline std::vector<Box> BoxesOf(const std::vector<CDrawOp>& ops) {
  std::vector<Box> out;
  for (const CDrawOp& op : ops) {
    if (op.kind == CDrawOp::Rectangle || op.kind == CDrawOp::Ellipse) {
      out.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.brushColor, op.penColor, op.penWidth});
    }
  }
  return out;
}

// Width of a text in the surfaces' font.
inline int TextWidth(const CString& text) {
  CDC dc;
  return dc.GetTextExtent(text).cx;
}
