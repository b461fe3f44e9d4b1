// "Add To Productions": the user types one production; the dialog judges it
// against a copy of its owner grammar's symbols and linearity and, when it
// passes, leaves it accepted for the owner to add at its next button.  It
// never touches a grammar itself.
#pragma once

#include "app/grammar/InputDlg.h"
#include "grammar/Types.h"

class CAddProductionDlg : public CInputDlg {
 public:
  explicit CAddProductionDlg(CWnd* pParent = nullptr);
  ~CAddProductionDlg() override;

  bool m_bAccepted = false;            // m_strProduction passed and waits for the owner
  CString m_strProduction;             // the text of the field; never cleared
  int m_nLinearity = LIN_NONE;         // copy of the owner grammar's linearity
  char m_terminals[MAX_SYMBOLS] = {};  // copy of the owner grammar's terminals
  char m_variables[MAX_SYMBOLS] = {};  // copy of the owner grammar's variables
  int m_nTerminals = 0;                // entries used in m_terminals
  int m_nVariables = 0;                // entries used in m_variables

  void SetVariableCount(int n) { m_nVariables = n; }
  void SetTerminalCount(int n) { m_nTerminals = n; }
  void SetVariable(int i, char c) { m_variables[i] = c; }
  void SetTerminal(int i, char c) { m_terminals[i] = c; }
  void SetLinearity(int n) { m_nLinearity = n; }

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  void OnAccept() override;  // OK
  void OnDrop() override;    // Cancel: nothing accepted, the text kept for the next opening

 private:
  // Announces that an accepted production of class `cls` decides the
  // undecided linearity (nothing when it does not).
  void AnnounceLinearity(int cls);
};
