// "Determine Start Variable": offers the owner's variables in a combo box
// (an empty entry first, then the variables sorted) and keeps the text last
// read from it as the start selection, which the owner applies at its
// Determine Start (or Set As Start) and OK buttons.
#pragma once

#include "app/grammar/InputDlg.h"
#include "grammar/Types.h"

class CStartVariableDlg : public CInputDlg {
 public:
  explicit CStartVariableDlg(CWnd* pParent = nullptr);

  int m_nVariables = 0;                 // valid entries in m_strVariables; set by the owner
  CString m_strVariables[MAX_SYMBOLS];  // the owner's variables as one-letter strings, in order
  CComboBox m_comboStart;               // bound to the combo box
  CString m_strSelectedStart = "@";     // text last read from the combo box; never cleared

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnAccept() override;  // OK
  void OnDrop() override;    // Cancel

  // With the window open, adds to the list the variables it does not show
  // yet (the owner's grammar only grows while the window is open); the text
  // of the field stays as typed.
  void RefreshList();

 private:
  bool ListHolds(const CString& text) const;
};
