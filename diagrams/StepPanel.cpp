// Drawing the step panel.
//
// The top band holds the step line, wrapped at blanks to the client width
// (at most three lines; a longer text ends in "..."), and the keys.  The
// bottom band holds, from the bottom edge up, the score, the verdict and
// the table.  Every text is written on white, so it stays readable over any
// part of the picture; the table's cells are boxes with a black border, the
// current one filled in kStepMarkColor.
//
// The table shows at most kStepTableRows rows, the current one among them,
// and a cell text wider than a third of the client area is cut with "...".
// Cost: O(shown rows x columns) measurements, whatever the table's length.
#include "diagrams/StepPanel.h"

#include <algorithm>

#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHeadingFill = RGB(225, 225, 225);
constexpr int kMargin = 8;    // left margin of the texts
constexpr int kCellPad = 6;   // free pixels left and right of a cell's text
constexpr int kMaxLines = 3;  // lines of the step text
constexpr int kBandGap = 4;   // between a band and the picture

int WriteText(CDC& dc, int x, int y, const CString& text, COLORREF color) {
  dc.SetBkColor(kWhite);
  dc.SetTextColor(color);
  dc.TextOut(x, y, text);
  return dc.GetTextExtent(text).cx;
}

// `text` cut at a character boundary so that it and "..." fit in `width`.
CString Cut(const CDC& dc, const CString& text, int width) {
  if (dc.GetTextExtent(text).cx <= width) return text;
  CString cut = text;
  while (!cut.empty() && dc.GetTextExtent(cut + "...").cx > width) {
    cut.pop_back();
    // Never leave half of a UTF-8 character behind.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0) cut.pop_back();
  }
  return cut + "...";
}

// The text broken at blanks into lines of at most `width` pixels, at most
// kMaxLines of them.
std::vector<CString> Wrap(const CDC& dc, const CString& text, int width) {
  std::vector<CString> lines;
  CString line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == CString::npos) end = text.size();
    const CString word = text.substr(at, end - at);
    const CString tried = line.empty() ? word : line + " " + word;
    if (!line.empty() && dc.GetTextExtent(tried).cx > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = tried;
    }
    at = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  if (static_cast<int>(lines.size()) > kMaxLines) {
    lines.resize(static_cast<std::size_t>(kMaxLines));
    lines.back() += " ...";
  }
  for (CString& l : lines) l = Cut(dc, l, width);
  return lines;
}

void DrawCell(CDC& dc, const CRect& box, const CString& text, COLORREF fill, COLORREF color) {
  CBrush brush(fill);
  dc.SelectObject(&brush);
  dc.Rectangle(box);
  dc.SelectObject(static_cast<CBrush*>(nullptr));
  dc.SetBkColor(fill);
  dc.SetTextColor(color);
  dc.TextOut(box.left + kCellPad, box.top + 2, text);
}

// Draws the table with its bottom edge at `bottom`; returns its top.
int DrawTable(CDC& dc, const CRect& client, const CStepPanel& panel, int bottom) {
  const std::vector<std::vector<CString>>& table = panel.m_table;
  if (table.empty()) return bottom;
  const int rows = static_cast<int>(table.size()) - 1;
  const int shown = std::min(rows, kStepTableRows);
  // The rows shown: the current row among them, as near the middle as the
  // table allows.
  int first = 1;
  if (rows > shown && panel.m_nCurrentRow >= 1) {
    first = std::clamp(panel.m_nCurrentRow - shown / 2, 1, rows - shown + 1);
  }
  std::vector<int> picked{0};
  for (int r = first; r < first + shown; ++r) picked.push_back(r);

  const int maxCell = std::max(40, client.Width() / 3);
  std::size_t columns = 0;
  for (int r : picked) columns = std::max(columns, table[static_cast<std::size_t>(r)].size());
  std::vector<std::vector<CString>> cells(picked.size(), std::vector<CString>(columns));
  std::vector<int> widths(columns, 0);
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const std::vector<CString>& row = table[static_cast<std::size_t>(picked[i])];
    for (std::size_t c = 0; c < row.size(); ++c) {
      cells[i][c] = Cut(dc, row[c], maxCell);
      widths[c] = std::max(widths[c], dc.GetTextExtent(cells[i][c]).cx + 2 * kCellPad);
    }
  }
  const int rowHeight = dc.GetTextExtent("Ag").cy + 5;
  const int top = bottom - rowHeight * static_cast<int>(picked.size());
  for (std::size_t i = 0; i < picked.size(); ++i) {
    int x = client.left + kMargin;
    const int y = top + static_cast<int>(i) * rowHeight;
    for (std::size_t c = 0; c < columns; ++c) {
      const bool current = picked[i] == panel.m_nCurrentRow && static_cast<int>(c) == panel.m_nCurrentColumn;
      const COLORREF fill = current ? kStepMarkColor : (i == 0 ? kHeadingFill : kWhite);
      // Neighbouring cells share their border lines.
      DrawCell(dc, CRect{x, y, x + widths[c] + 1, y + rowHeight + 1}, cells[i][c], fill, current ? kWhite : kBlack);
      x += widths[c];
    }
  }
  if (first > 1 || first + shown <= rows) {
    const CString more =
        "rows " + std::to_string(first) + "-" + std::to_string(first + shown - 1) + " of " + std::to_string(rows);
    int x = client.left + kMargin;
    for (int w : widths) x += w;
    WriteText(dc, x + kMargin, bottom - rowHeight + 2, more, kBlack);
  }
  return top;
}

}  // namespace

void DrawStepPanel(CDC& dc, const CRect& client, const CStepPanel& panel, int& top, int& bottom) {
  const int lineHeight = dc.GetTextExtent("Ag").cy;
  const int width = std::max(40, client.Width() - 2 * kMargin);
  int y = client.top + 4;
  for (const CString& line : Wrap(dc, panel.m_strStep + ": " + panel.m_strText, width)) {
    WriteText(dc, client.left + kMargin, y, line, kBlack);
    y += lineHeight + 2;
  }
  WriteText(dc, client.left + kMargin, y + 2, Cut(dc, panel.m_strKeys, width), kBlack);
  top = y + 2 + lineHeight + kBandGap - client.top;

  int yb = client.bottom - 4;
  if (!panel.m_strScore.empty()) {
    yb -= lineHeight + 2;
    WriteText(dc, client.left + kMargin, yb, Cut(dc, panel.m_strScore, width), kBlack);
  }
  if (!panel.m_strVerdict.empty()) {
    std::vector<CString> lines = Wrap(dc, panel.m_strVerdict, width);
    yb -= (lineHeight + 2) * static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      WriteText(dc, client.left + kMargin, yb + static_cast<int>(i) * (lineHeight + 2), lines[i],
                panel.m_verdictColour);
    }
  }
  yb = DrawTable(dc, client, panel, yb - 2);
  bottom = client.bottom - yb + kBandGap;
}
