// CListCtrl: a report list (columns with headings, one row per item) in the
// owner-data style.  The list stores no rows: its owner gives the number of
// items and a function that returns the text of any cell, and the list asks
// for the cells it is about to show.  So a list of 100,000 items costs no
// more to open, scroll or refill than one of ten.
#pragma once

#include <functional>

#include "winlib/Wnd.h"

// Alignment of a column's cells and heading.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;

class CListCtrl : public CWnd {
 public:
  // The text of cell (item, subItem); asked only for 0 <= item < the count.
  using TextSource = std::function<CString(int item, int subItem)>;

  // Adds a column at position `col` (an existing one moves right) with its
  // heading, alignment and width in pixels.  Returns its position, -1
  // without a window.
  int InsertColumn(int col, const CString& heading, int format = LVCFMT_LEFT, int width = 80);
  int GetColumnCount() const;
  // A column's width in pixels; -1 without that column.
  int GetColumnWidth(int col) const;
  // Makes column `col` take whatever width the others leave in the list,
  // now and as the list is resized, so the last column is never cut while
  // the others fit.
  void SetStretchColumn(int col);
  // The width (pixels) of the part of the list that shows the rows.
  int GetViewWidth() const;
  CString GetColumnHeading(int col) const;

  void SetTextSource(TextSource source);
  // The number of items: the rows shown become 0 to count - 1, all asked
  // afresh; the selection is cleared.
  void SetItemCount(int count);
  int GetItemCount() const;
  // The text of a cell as the list shows it; empty outside the list.
  CString GetItemText(int item, int subItem) const;

  // The selected item, -1 when none is.
  int GetSelectionMark() const;
  // Selects `item` (and gives it the keyboard's current position), or
  // clears the selection for -1; false when the item is not in the list.
  bool SetSelectionMark(int item);
  // Scrolls so that the item is in view.
  bool EnsureVisible(int item);
  // The first item in view, -1 for an empty list.
  int GetTopIndex() const;
};
