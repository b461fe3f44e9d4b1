// "Language Facts": what the working grammar's language is like.  Empty,
// finite (with its number of strings) or infinite; the number of states of
// its minimal DFA; its first strings in order (shorter first, then
// alphabetical; the empty string written "@"); and a table of the number of
// strings of each length up to FACTS_LONGEST, exactly however large.
#pragma once

#include <vector>

#include "grammar/Grammar.h"
#include "language/FactsReport.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"

// The facts as the window writes them, made from a grammar (no window
// needed): the tests read them here.
struct CLanguageFactsText {
  CString m_strKind;              // "The language is infinite." and the like
  CString m_strStates;            // "Its minimal DFA has 3 states."
  CString m_strFirst;             // "@, a, ab, ..." (", ..." when there are more)
  std::vector<CString> m_counts;  // strings of length 0 .. FACTS_LONGEST
};

// False, with the reason, for a grammar whose language automaton cannot be
// built (no start variable, or beyond the builder's limits).
bool DescribeLanguage(const CGrammar& grammar, CLanguageFactsText& facts, CString& reason);

class CLanguageFactsDlg : public CDialog {
 public:
  explicit CLanguageFactsDlg(CWnd* pParent = nullptr);

  // Shows `facts` in a window created afresh with `owner` as its owner (an
  // open one is closed first).
  void Show(const CLanguageFactsText& facts, CWnd* owner);

  CListCtrl m_lstCounts;
  CLanguageFactsText m_facts;  // what the window shows

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  void OnEnterKey() override { OnCancel(); }
  void OnCancel() override { DestroyWindow(); }
};
