// "String Acception": takes the string whose accepted substrings the program
// lists.  Every character must be one of the terminals the main window has
// copied in; the last string that passed is kept, and Cancel goes back to it.
#pragma once

#include <functional>

#include "app/grammar/InputDlg.h"
#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"

class CStringDlg : public CInputDlg {
 public:
  explicit CStringDlg(CWnd* pParent = nullptr);

  int m_nTerminals = 0;                // valid entries in m_terminals
  CString m_strLastAccepted;           // the last string that passed the check
  bool m_bAccepted = false;            // a string has passed the check; never reset
  char m_terminals[MAX_SYMBOLS] = {};  // the working grammar's terminals, copied in
  CString m_strInput;                  // text of the field, at most 300 characters
  // Run once after the next string passes the check, then cleared: a window
  // that asked for a string to work on takes it up from here.
  std::function<void()> m_onAccepted;

  // True when `c` is one of the copied terminals.
  bool IsTerminal(char c) const;

  // The string to work on: the last one that passed the check (a refused
  // text still standing in an open dialog never counts).  Empty while
  // m_bAccepted is false.
  const CString& GetAcceptedString() const { return m_strLastAccepted; }

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnAccept() override;  // OK
  void OnDrop() override;    // Cancel
};
