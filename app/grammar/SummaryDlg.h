// "Regular Grammar Summary Info": a snapshot of a grammar in the form
// G=(V,T,S,P): a line of variables, a line of terminals, the start variable,
// and a Productions button that opens a browser of the productions.
#pragma once

#include "app/grammar/ProductionsDlg.h"
#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CSummaryDlg : public CDialog {
 public:
  explicit CSummaryDlg(CWnd* pParent = nullptr);
  ~CSummaryDlg() override;

  CProductionsDlg m_dlgProductions;           // the browser of this summary
  CString m_strProductions[MAX_PRODUCTIONS];  // entry i: the text of production i
  int m_nProductions = 0;                     // entries used in m_strProductions
  CString m_strVariableLine;                  // "V={ S , A }"
  CString m_strTerminalLine;                  // "T={ a , b }"
  CString m_strStartLine;                     // "S= S"

  // Fills the three lines and the production texts from `grammar`.
  void Fill(const CGrammar& grammar);
  // Fills from `grammar`, then opens the summary anew with `owner`, centred
  // on `centreOn` (on the owner when null).  Any other summary on screen is
  // closed first, with its browser: one summary window at a time.
  void ShowGrammar(const CGrammar& grammar, CWnd* owner, CWnd* centreOn = nullptr);
  // Closes the window and its browser, if open.
  void Close();

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;

  void OnProductions();

 private:
  static CSummaryDlg* s_pShown;  // the summary last shown, or null
};
