// "Edit Regular Grammar": edits a copy of the main window's working grammar
// with the same entry dialogs and commit steps as the New dialog, plus
// Delete Production and Reset Linearity.  OK writes the copy back at once;
// nothing else ever touches the main window's grammar.
#pragma once

#include "app/grammar/DeleteProductionDlg.h"
#include "app/grammar/GrammarOwnerDlg.h"

class CEditGrammarDlg : public CGrammarOwnerDlg {
 public:
  explicit CEditGrammarDlg(CWnd* pParent = nullptr);

  CDeleteProductionDlg m_dlgDeleteProduction;  // "Delete Production"

  // Copies the main window's grammar in.  Pending values and the start
  // selection carry over from the last opening.
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

  void OnDeleteProduction();
  void OnResetLinearity();
  // OK: commits everything pending, checks, shows the summary and writes the
  // grammar back into the main window.
  void OnAccept() override;
  // Cancel: empties the counts; the main window's grammar is not touched.
  void OnDrop() override;
};
