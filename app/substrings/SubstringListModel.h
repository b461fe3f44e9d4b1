// The rows of the accepted-substrings list: the entries of one run, in the
// run's order, narrowed by a filter the user types.  Plain C++: the list
// window asks it for row counts and cell texts and holds nothing itself.
#pragma once

#include <functional>
#include <vector>

#include "grammar/Types.h"

class CSubstringListModel {
 public:
  enum Column { COL_NUMBER, COL_SUBSTRING, COL_LENGTH, COL_STEPS, COLUMN_COUNT };

  // Entry e (0-based, in the run's order): the substring as the browser
  // shows it ("@" for the empty string), and the number of steps of its
  // derivation.
  using TextOf = std::function<CString(int entry)>;
  using StepsOf = std::function<int(int entry)>;

  // Takes a run of `count` entries and shows all of them (the filter is
  // cleared).
  void SetEntries(int count, TextOf text, StepsOf steps);
  int GetEntryCount() const { return m_nEntries; }

  // Shows the entries the filter matches.  Blanks in it are ignored; an
  // entry matches when its substring contains the rest, or when the rest is
  // a number that the entry's number (1-based) begins with.  An empty filter
  // shows every entry.
  void SetFilter(const CString& filter);
  const CString& GetFilter() const { return m_strFilter; }

  int GetRowCount() const { return static_cast<int>(m_nShown.size()); }
  // The entry a row shows; -1 outside the rows.
  int GetEntry(int row) const;
  // The row that shows an entry; -1 when the filter hides it.
  int FindRow(int entry) const;
  // The text of a cell: the entry's number (1-based), its substring, the
  // substring's length, its derivation's steps; empty outside the rows.
  CString GetText(int row, int column) const;

 private:
  bool Matches(int entry) const;

  int m_nEntries = 0;
  TextOf m_textOf;
  StepsOf m_stepsOf;
  CString m_strFilter;           // without blanks
  bool m_bNumberFilter = false;  // m_strFilter is a non-empty run of digits
  // The entries shown, ascending (so FindRow is a binary search).  Narrowing
  // a filter by typing more filters only these.
  std::vector<int> m_nShown;
};
