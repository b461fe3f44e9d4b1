/*
 * Runs the New Grammar dialog. Opening empties its grammar, and each button goes to its handler.
 * Finishing or discarding then closes the dialog and tells the main window whether a new grammar
 * is pending.
 */
#include "app/NewGrammarDlg.h"

#include "app/MainDlg.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

CNewGrammarDlg::CNewGrammarDlg(CWnd* pParent) : CGrammarOwnerDlg(IDD_NEW_GRAMMAR, pParent) {}

bool CNewGrammarDlg::OnInitDialog() {
  CGrammarOwnerDlg::OnInitDialog();
  // No start symbol and zero counts, so every opening begins from an empty grammar with no
  // linearity decided.
  m_grammar.m_chStart = EMPTY_SYMBOL;
  m_grammar.m_nTerminals = 0;
  m_grammar.m_nVariables = 0;
  m_grammar.m_nProductions = 0;
  m_grammar.m_nLinearity = LIN_NONE;
  CenterWindow(GetParent());
  return true;
}

bool CNewGrammarDlg::OnCommand(int id) {
  switch (id) {
    case IDC_NEW_ADD_VARIABLES:
      OnAddVariables();
      return true;
    case IDC_NEW_ADD_TERMINALS:
      OnAddTerminals();
      return true;
    case IDC_NEW_DETERMINE_START:
      OnDetermineStart();
      return true;
    case IDC_NEW_ADD_PRODUCTIONS:
      OnAddProductions();
      return true;
    case IDC_NEW_OK:
      OnFinish();
      return true;
    case IDC_NEW_CANCEL:
      OnDiscard();
      return true;
    default:
      return CGrammarOwnerDlg::OnCommand(id);
  }
}

void CNewGrammarDlg::OnFinish() {
  CommitAll();
  // A failed check returns with the dialog open, leaving the main window's flag untouched.
  if (!CheckFinished()) {
    return;
  }
  ShowSummary();
  if (CMainDlg* main = MainWindow()) {
    main->m_bNewGrammarPending = true;
  }
  CDialog::OnOK();
}

void CNewGrammarDlg::OnDiscard() {
  EmptyCounts();
  if (CMainDlg* main = MainWindow()) {
    main->m_bNewGrammarPending = false;
  }
  // Both ways close through OnOK, so only the pending flag tells discard from finish.
  CDialog::OnOK();
}
