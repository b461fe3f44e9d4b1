// The triangular table of table filling: one cell per pair of DFA states,
// rows q1 ... q(n-1) down the left, columns q0 ... q(n-2) along the bottom.
// A marked cell shows the round that marked it and, from round 1 on, the
// reason symbol ("1 a"); the cells the last round shown marked are pink,
// earlier ones grey; once every round is shown, the pairs never marked
// (equivalent states) show "=" in green.  In practice the pairs the student
// has picked show "?" in yellow.
#pragma once

#include <utility>
#include <vector>

#include "steps/FillingSteps.h"
#include "winlib/DC.h"

// Above this many states the table is not drawn (half a million cells for
// a thousand states would be no table to read); the panel still lists each
// round's pairs.
constexpr int kMaxFillingTableStates = 60;

// Where the table's cells lie, in picture pixels.
class CFillingTableLayout {
 public:
  CFillingTableLayout(const CFillingSteps& steps, const CDC& dc);

  // The cell of the pair of distinct state positions p and q (either order).
  CRect CellBox(int p, int q) const;
  // The pair whose cell holds `point` (lower, higher); false for none.
  bool PairAt(const CPoint& point, int& p, int& q) const;

  int m_nStates = 0;
  int m_nLeft = 0;  // left edge of column q0
  int m_nTop = 0;   // top edge of row q1
  int m_nCell = 0;  // width of a cell
  int m_nRow = 0;   // height of a cell
};

// Draws the table after `rounds` rounds (0 ... steps.Rounds()), with the
// student's `picked` pairs; `title` above it.
void DrawFillingTable(CDC& dc, const CFillingSteps& steps, int rounds, const std::vector<std::pair<int, int>>& picked,
                      const CString& title);
