/*
 * Runs the New Regular Grammar dialog on top of the grammar-owner base. The constructor hands the
 * base the ids of the four entry buttons and of OK and Cancel. OnInitDialog empties the grammar.
 * Both handlers set the main window's pending flag and title before the dialog ends.
 */
#include "app/grammar/NewGrammarDlg.h"

#include "app/main/MainDlg.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

CNewGrammarDlg::CNewGrammarDlg(CWnd* pParent)
    : CGrammarOwnerDlg(IDD_NEW_GRAMMAR,
                       {IDC_NEW_ADD_VARIABLES, IDC_NEW_ADD_TERMINALS, IDC_NEW_DETERMINE_START, IDC_NEW_ADD_PRODUCTIONS,
                        IDC_NEW_OK, IDC_NEW_CANCEL},
                       pParent) {}

bool CNewGrammarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grammar.m_chStart = EMPTY_SYMBOL;
  m_grammar.m_nTerminals = 0;
  m_grammar.m_nVariables = 0;
  m_grammar.m_nProductions = 0;
  m_grammar.m_nLinearity = LIN_NONE;
  CenterWindow(GetParent());
  return true;
}

void CNewGrammarDlg::OnAccept() {
  CommitAll();
  // A false check returns before the summary, the flag and the close, so the dialog stays open
  // with what was just committed.
  if (!CheckFinished()) {
    return;
  }
  ShowSummary();
  CMainDlg* main = MainWindow();
  if (main != nullptr) {
    main->m_bNewGrammarPending = true;
    main->UpdateTitle();  // unsaved now
  }
  CDialog::OnOK();
  // Once this dialog is closed, so that the windows open above the main
  // window as their commands would open them.
  if (main != nullptr) main->RebuildAutomatonWindows();
}

void CNewGrammarDlg::OnDrop() {
  EmptyCounts();
  if (CMainDlg* main = MainWindow()) {
    main->m_bNewGrammarPending = false;
    main->UpdateTitle();
  }
  CDialog::OnOK();
}
