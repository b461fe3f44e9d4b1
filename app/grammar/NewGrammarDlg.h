// "New Regular Grammar": the user's road into the program.  The dialog
// builds a grammar of its own from scratch through the four entry dialogs;
// its OK shows the summary and raises the main window's
// m_bNewGrammarPending, and the main window copies the grammar over at its
// next command that reads the grammar.
#pragma once

#include "app/grammar/GrammarOwnerDlg.h"

class CNewGrammarDlg : public CGrammarOwnerDlg {
 public:
  explicit CNewGrammarDlg(CWnd* pParent = nullptr);

  // Empties the grammar (start '@', no symbols or productions, linearity
  // undecided) and centres the window on the main window.  Pending values
  // and the start selection carry over from the last opening.
  bool OnInitDialog() override;

  // OK: commits everything pending, checks, shows the summary and hands the
  // grammar to the main window.
  void OnAccept() override;
  // Cancel: empties the counts and withdraws the hand-over.
  void OnDrop() override;
};
