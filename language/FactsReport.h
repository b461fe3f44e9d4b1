// The facts of a language as Language Facts and orvex-cli facts both report
// them: the same numbers, the same first strings, and the same note when the
// first strings lie beyond the search budget (the strings found are still
// reported, then the note).  Each program only words them.
#pragma once

#include <vector>

#include "language/BigCount.h"
#include "language/LanguageDfa.h"

constexpr int FACTS_FIRST_STRINGS = 20;  // strings listed in order
constexpr int FACTS_LONGEST = 10;        // the counts go up to this length

struct CFactsReport {
  bool m_bEmpty = true;
  bool m_bFinite = true;
  CBigCount m_count;         // the number of strings of a finite language
  int m_nMinimalStates = 0;  // states of the minimal DFA, a dead state included
  // The first strings in shortlex order, at most FACTS_FIRST_STRINGS.
  std::vector<CString> m_first;
  bool m_bMoreStrings = false;  // more strings were found than m_first holds
  // Empty when m_first is complete; otherwise why the search stopped.
  CString m_strFirstNote;
  std::vector<CBigCount> m_counts;  // strings of each length 0 .. FACTS_LONGEST
};

// The report of the language of `minimal`, a minimal complete DFA (as the
// operand loader and CLanguageBuilder::MinimalFromGrammar make it).
CFactsReport ReportFacts(const CLanguageDfa& minimal);
