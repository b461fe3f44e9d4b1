// "Delete Production": pages through its owner's (the Edit dialog's)
// productions in a black band and deletes the one shown.  It keeps no copy:
// it reads the owner's grammar at every paint and button.
#pragma once

#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CDeleteProductionDlg : public CDialog {
 public:
  explicit CDeleteProductionDlg(CWnd* pParent = nullptr);

  int m_nIndex = 0;  // index of the production shown; 0 at every opening

  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnPaint() override;

  void OnNext();    // ">>"
  void OnPrev();    // "<<"
  void OnDelete();  // "&Delete"

  // Draws the band with the production shown on `dc`.
  void Paint(CDC& dc);

 private:
  // The owner's grammar; null when the dialog has no Edit dialog as owner.
  CGrammar* OwnerGrammar() const;
  // Keeps m_nIndex on a production while the grammar has one: the grammar
  // can shrink while the dialog is open (Reset Linearity), and then the
  // last production is the one shown.
  void ClampIndex();
  int Count() const;
};
