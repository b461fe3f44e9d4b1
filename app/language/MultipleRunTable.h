// The rows of the Multiple Run window: one string each, judged by the
// working grammar, with its number, result, expectation, whether the result
// is as expected, and its steps.  The list control asks it for the cells it
// shows, so ten thousand rows cost no more to show than ten.  No window
// here: the tests and the benchmark use it alone.
//
// Strings are judged by the model's judge (language/StringJudge.h), the one
// orvex-cli run uses, so both answer alike for every grammar: on the
// complete DFA of the grammar's language, one table look-up per symbol,
// for right- and left-linear grammars alike.  A run stops where no final
// state can be reached any more (a symbol the grammar does not know, or a
// dead state), so Steps is the number of symbols read before the answer was
// known: the whole length for an accepted string, fewer for one rejected
// early.
#pragma once

#include <memory>
#include <vector>

#include "grammar/Grammar.h"
#include "language/StringJudge.h"
#include "language/StringsFile.h"

class CMultipleRunTable {
 public:
  enum Column { COL_NUMBER, COL_STRING, COL_RESULT, COL_EXPECTED, COL_MATCH, COL_STEPS, COLUMN_COUNT };

  struct CRow {
    CString m_strText;     // the string ("" for the empty string)
    CString m_strWritten;  // as the table writes it ("@" for the empty string)
    int m_nExpected = -1;  // 1 accept, 0 reject, -1 none given
    bool m_bAccepted = false;
    int m_nSteps = 0;
  };

  // Judges from now on by `grammar`'s language, and judges every row again.
  void SetGrammar(const CGrammar& grammar);
  // Appends the strings, judged; false (nothing added) when the table would
  // hold more than MAX_RUN_STRINGS rows.
  bool Add(const std::vector<CRunString>& strings, CString& reason);
  void Clear() { m_rows.clear(); }

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  const CRow& GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
  // The text of a cell, as the list shows it.
  CString GetText(int row, int column) const;
  // "18 of 20 as expected" (rows with an expectation), or, when no row has
  // one, "20 strings: 12 accepted, 8 rejected".
  CString GetSummary() const;
  // The table as CSV, a heading line first; fields with a comma or a quote
  // are quoted.
  CString ToCsv() const;

 private:
  void Judge(CRow& row) const;

  std::vector<CRow> m_rows;
  std::unique_ptr<CStringJudge> m_judge;  // none before the first grammar: every row is rejected
};
