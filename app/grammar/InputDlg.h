// A dialog that takes input and has its own OK and Cancel buttons (not the
// platform's standard ids).  Enter runs its OK handler and Esc its Cancel
// handler, and the close box counts as Cancel: the platform's default would
// close the window without either handler and silently drop what the user
// typed.
#pragma once

#include "winlib/Dialog.h"

class CInputDlg : public CDialog {
 public:
  bool OnCommand(int id) override;
  void OnEnterKey() override { OnAccept(); }
  int GetEnterButtonId() const override { return m_nOkId; }
  void OnEscapeKey() override { OnDrop(); }
  void OnClose() override { OnDrop(); }

  virtual void OnAccept() = 0;  // the dialog's OK button
  virtual void OnDrop() = 0;    // the dialog's Cancel button

 protected:
  CInputDlg(int templateId, int okId, int cancelId, CWnd* pParent);

 private:
  int m_nOkId;
  int m_nCancelId;
};
