// Derivation tree drawing.
//
// Each production of the derivation is one level, 50 pixels below the one
// before.  Its left-side variable is written at the running position; its
// right-side symbols hang below it on lines spread 40 pixels per symbol
// (a lone symbol hangs 20 pixels to the left).  The variable the next
// production rewrites is the last symbol (right-linear) or the first
// (left-linear), so the running position moves to that symbol's line end and
// the next level is written there: a right-linear tree runs down to the
// right, a left-linear one down to the left.  Levels never shrink; the black
// area is the classic 800 x 600 while the tree fits in it and grows to
// cover a deeper or wider tree (laid out twice: once to measure it).
//
// Cost: two lines and two texts per right-side symbol (measuring, drawing).  Any production text is
// safe: a text shorter than its arrow draws its left side only.
#include "diagrams/DerivationTree.h"

#include <algorithm>

#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kLevelHeight = 50;   // vertical distance of two levels
constexpr int kSymbolSpread = 40;  // horizontal room of one right-side symbol
constexpr int kTreeMargin = 20;    // black room around a tree larger than the classic area
constexpr int kArrowLength = 3;    // "->" and the left side before it

}  // namespace

void DrawStep(CDC& dc, int* px, int nStep, const CString& text, int linearity) {
  const int top = kLevelHeight * nStep;
  const int x0 = *px;

  dc.SetTextColor(kWhite);
  if (!text.empty()) {
    const int xLeft = linearity == LIN_RIGHT ? x0 + 6 : x0 - 6;
    dc.TextOut(xLeft, top + 25, text.substr(0, 1));
  }

  const int nRight = std::max(0, static_cast<int>(text.size()) - kArrowLength);
  const int width = kSymbolSpread * nRight;
  const int left = x0 - width / 2;
  *px = left;

  for (int k = 0; k < nRight; ++k) {
    const char symbol = text[static_cast<std::size_t>(kArrowLength + k)];
    const bool variable = IsVariableSymbol(symbol);
    const CString s(1, symbol);
    dc.MoveTo(x0, top + 47);
    dc.SetTextColor(variable ? kWhite : kRed);
    if (nRight == 1) {
      dc.LineTo(left, top + 95);
      dc.TextOut(left, top + 100, s);
      continue;
    }
    const int cx = left + (k * width) / (nRight - 1);
    dc.LineTo(cx, top + 95);
    if (variable && k == 0) {
      dc.TextOut(cx - 6, top + 75, s);
    } else if (variable && k == nRight - 1) {
      dc.TextOut(cx + 6, top + 75, s);
    } else {
      dc.TextOut(cx, top + 100, s);
    }
  }

  if (nRight > 0 && IsVariableSymbol(text.back())) {
    *px = left + width;
  }
}

void DrawDerivationTree(CDC& dc, const std::vector<CString>& steps, int linearity) {
  // The levels are laid out once on a recording surface to learn how far
  // they reach.  A tree that stays inside the classic 800 x 600 area gets
  // exactly that area; a deeper or wider one gets an area grown to cover it
  // with a margin, so at every zoom and scroll its lines and labels stay on
  // the black background and its last level is not cut at the edge.
  CRect area{0, 0, 800, 600};
  {
    CDC measure;
    CPen line(PS_SOLID, 3, kWhite);
    measure.SelectObject(&line);
    int x = kDerivationTreeRoot;
    for (std::size_t i = 0; i < steps.size(); ++i) DrawStep(measure, &x, static_cast<int>(i), steps[i], linearity);
    const CRect tree = GetPictureBounds(measure.GetOps());
    if (tree.right > tree.left && tree.bottom > tree.top &&
        (tree.left < area.left || tree.top < area.top || tree.right > area.right || tree.bottom > area.bottom)) {
      area.left = std::min(area.left, tree.left - kTreeMargin);
      area.top = std::min(area.top, tree.top - kTreeMargin);
      area.right = std::max(area.right, tree.right + kTreeMargin);
      area.bottom = std::max(area.bottom, tree.bottom + kTreeMargin);
    }
  }
  CBrush black(kBlack);
  CBrush* oldBrush = dc.SelectObject(&black);
  dc.Rectangle(area.left, area.top, area.right, area.bottom);

  CPen line(PS_SOLID, 3, kWhite);
  CPen* oldPen = dc.SelectObject(&line);
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kBlack);

  int x = kDerivationTreeRoot;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    DrawStep(dc, &x, static_cast<int>(i), steps[i], linearity);
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}
