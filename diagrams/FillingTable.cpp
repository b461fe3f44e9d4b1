// Drawing the triangular table.
//
// The cells are as wide as the longest state name plus a margin (at least
// wide enough for "9 a"), so every label fits; rows are one text line high.
// Labels are written centred in their cells.  Nothing is drawn for a DFA of
// more than kMaxFillingTableStates states but a line saying so.
//
// Cost: O(n^2) cells for n states, each a rectangle and at most one text.
#include "diagrams/FillingTable.h"

#include <algorithm>
#include <string>

#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kEarlier = RGB(205, 205, 205);     // marked in an earlier round
constexpr COLORREF kLatest = RGB(255, 0, 192);        // marked in the last round shown
constexpr COLORREF kEquivalent = RGB(150, 230, 150);  // never marked: equivalent
constexpr COLORREF kPicked = RGB(255, 255, 0);        // picked by the student
constexpr int kMargin = 10;

void Centred(CDC& dc, const CRect& box, const CString& text, COLORREF fill, COLORREF color) {
  dc.SetBkColor(fill);
  dc.SetTextColor(color);
  const CSize size = dc.GetTextExtent(text);
  dc.TextOut((box.left + box.right - size.cx) / 2, (box.top + box.bottom - size.cy) / 2, text);
}

}  // namespace

CFillingTableLayout::CFillingTableLayout(const CFillingSteps& steps, const CDC& dc) {
  m_nStates = steps.States();
  int nameWidth = dc.GetTextExtent("9 a").cx;
  for (int p = 0; p < m_nStates; ++p) {
    nameWidth = std::max(nameWidth, dc.GetTextExtent(steps.StateName(p)).cx);
  }
  m_nCell = nameWidth + 12;
  m_nRow = dc.GetTextExtent("Ag").cy + 8;
  m_nLeft = kMargin + m_nCell;
  m_nTop = kMargin + 2 * m_nRow;
}

CRect CFillingTableLayout::CellBox(int p, int q) const {
  const int row = std::max(p, q);     // rows q1 ... from the top
  const int column = std::min(p, q);  // columns q0 ... from the left
  const int x = m_nLeft + column * m_nCell;
  const int y = m_nTop + (row - 1) * m_nRow;
  return CRect{x, y, x + m_nCell + 1, y + m_nRow + 1};
}

bool CFillingTableLayout::PairAt(const CPoint& point, int& p, int& q) const {
  if (m_nCell <= 0 || m_nRow <= 0 || point.x < m_nLeft || point.y < m_nTop) return false;
  const int column = (point.x - m_nLeft) / m_nCell;
  const int row = (point.y - m_nTop) / m_nRow + 1;
  if (row >= m_nStates || column >= row) return false;
  p = column;
  q = row;
  return true;
}

void DrawFillingTable(CDC& dc, const CFillingSteps& steps, int rounds, const std::vector<std::pair<int, int>>& picked,
                      const CString& title) {
  const int n = steps.States();
  CPen black(PS_SOLID, 1, kBlack);
  CBrush white(kWhite);
  CPen* oldPen = dc.SelectObject(&black);
  CBrush* oldBrush = dc.SelectObject(&white);
  dc.SetBkColor(kWhite);
  dc.SetTextColor(kBlack);
  if (n > kMaxFillingTableStates) {
    const CString text = "The table of " + std::to_string(n) + " states is too large to draw (at most " +
                         std::to_string(kMaxFillingTableStates) + "); the DFA window's panel lists each round.";
    dc.Rectangle(0, 0, dc.GetTextExtent(text).cx + 2 * kMargin, dc.GetTextExtent(text).cy + 2 * kMargin);
    dc.TextOut(kMargin, kMargin, text);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    return;
  }
  const CFillingTableLayout layout(steps, dc);
  rounds = std::clamp(rounds, 0, steps.Rounds());
  const int width = std::max(layout.m_nLeft + std::max(n - 1, 1) * layout.m_nCell + kMargin,
                             dc.GetTextExtent(title).cx + 2 * kMargin);
  const int height = layout.m_nTop + std::max(n, 2) * layout.m_nRow + kMargin;
  dc.Rectangle(0, 0, width, height);  // the white background
  dc.TextOut(kMargin, kMargin, title);

  const auto name = [&](int p) { return steps.StateName(p); };
  for (int row = 1; row < n; ++row) {
    const CRect label{kMargin, layout.m_nTop + (row - 1) * layout.m_nRow, layout.m_nLeft,
                      layout.m_nTop + row * layout.m_nRow};
    Centred(dc, label, name(row), kWhite, kBlack);
    for (int column = 0; column < row; ++column) {
      const CRect box = layout.CellBox(column, row);
      const int round = steps.MarkedIn(column, row);
      const bool isPicked = std::find(picked.begin(), picked.end(), std::make_pair(column, row)) != picked.end() ||
                            std::find(picked.begin(), picked.end(), std::make_pair(row, column)) != picked.end();
      COLORREF fill = kWhite;
      CString text;
      if (round >= 0 && round < rounds) {
        fill = round == rounds - 1 ? kLatest : kEarlier;
        text = std::to_string(round);
        const int symbol = steps.ReasonSymbol(column, row);
        if (symbol >= 0) text += CString(" ") + steps.Dfa().m_symbols[static_cast<std::size_t>(symbol)];
      } else if (isPicked) {
        fill = kPicked;
        text = "?";
      } else if (rounds == steps.Rounds() && round < 0) {
        fill = kEquivalent;
        text = "=";
      }
      CBrush brush(fill);
      dc.SelectObject(&brush);
      dc.Rectangle(box);
      dc.SelectObject(&white);
      if (!text.empty()) Centred(dc, box, text, fill, fill == kLatest ? kWhite : kBlack);
    }
  }
  // The column names along the bottom.
  const int bottom = layout.m_nTop + (n - 1) * layout.m_nRow;
  for (int column = 0; column + 1 < n; ++column) {
    const int x = layout.m_nLeft + column * layout.m_nCell;
    Centred(dc, CRect{x, bottom, x + layout.m_nCell, bottom + layout.m_nRow}, name(column), kWhite, kBlack);
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}
