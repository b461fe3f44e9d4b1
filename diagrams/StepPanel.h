// The panel of a construction shown step by step: what the step did and the
// keys across the top of the view, and at the bottom the table the
// construction fills (the subset table), the practice verdict and the
// score.  Drawn in client pixels, so it stays at the window's edges however
// the picture is scrolled or zoomed, and it is no part of the picture.
#pragma once

#include <vector>

#include "winlib/DC.h"

struct CStepPanel {
  CString m_strStep;  // "Step 3 of 9"
  CString m_strText;  // what the step did, or the question asked
  CString m_strKeys;  // the keys of the mode
  // The practice verdict (empty for none) and its colour, and the score.
  CString m_strVerdict;
  COLORREF m_verdictColour = RGB(0, 0, 0);
  CString m_strScore;
  // A table shown above the bottom lines: m_table[0] the heading, then one
  // row per entry; the cell (m_nCurrentRow, m_nCurrentColumn), counted in
  // m_table, is marked.  Only the rows around the current one are shown when
  // there are more than fit.
  std::vector<std::vector<CString>> m_table;
  int m_nCurrentRow = -1;
  int m_nCurrentColumn = -1;
};

// The colour of the current cell's mark and of a right answer's verdict.
constexpr COLORREF kStepMarkColor = RGB(255, 0, 192);
constexpr COLORREF kStepRightColor = RGB(0, 120, 0);
constexpr COLORREF kStepWrongColor = RGB(190, 0, 0);

// Most table rows (the heading aside) the panel shows at once.
constexpr int kStepTableRows = 6;

// Draws the panel into `client`; `top` and `bottom` receive the heights
// (client pixels) of the bands it covers at the top and the bottom edge.
void DrawStepPanel(CDC& dc, const CRect& client, const CStepPanel& panel, int& top, int& bottom);
