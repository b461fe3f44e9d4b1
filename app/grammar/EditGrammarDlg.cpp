#include "app/grammar/EditGrammarDlg.h"

#include "app/main/ChildWindows.h"
#include "app/main/MainDlg.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"
#include "grammar/GrammarFile.h"

CEditGrammarDlg::CEditGrammarDlg(CWnd* pParent)
    : CGrammarOwnerDlg(IDD_EDIT_GRAMMAR,
                       {IDC_EDIT_ADD_VARIABLES, IDC_EDIT_ADD_TERMINALS, IDC_EDIT_SET_START, IDC_EDIT_ADD_PRODUCTIONS,
                        IDC_EDIT_OK, IDC_EDIT_CANCEL},
                       pParent) {}

bool CEditGrammarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CMainDlg* main = MainWindow()) {
    m_grammar = main->m_grammar;
  }
  return true;
}

bool CEditGrammarDlg::OnCommand(int id) {
  static const CCommandEntry<CEditGrammarDlg> kCommands[] = {
      {IDC_EDIT_DELETE_PRODUCTION, &CEditGrammarDlg::OnDeleteProduction},
      {IDC_EDIT_RESET_LINEARITY, &CEditGrammarDlg::OnResetLinearity},
  };
  return DispatchCommand(this, kCommands, id) || CGrammarOwnerDlg::OnCommand(id);
}

void CEditGrammarDlg::OnDeleteProduction() {
  CommitAll();
  if (m_grammar.GetProductionCount() < 1) {
    MessageBox("This grammar has'nt any production to bd deleted!", "Invalid Operation", MB_OK);
    return;
  }
  OpenDataWindow(m_dlgDeleteProduction, this);
}

void CEditGrammarDlg::OnResetLinearity() {
  const int answer = MessageBox("This operation will end in deleting linear productions.\n Do you want to continue?",
                                "Warning", MB_OKCANCEL | MB_ICONWARNING);
  if (answer != IDOK) {
    return;
  }
  m_grammar.ResetLinearity();
  if (m_dlgDeleteProduction.IsWindow()) {
    m_dlgDeleteProduction.Invalidate(true);  // it may now show another production
  }
}

void CEditGrammarDlg::OnAccept() {
  CommitAll();
  if (!CheckFinished()) {
    return;
  }
  ShowSummary();
  CMainDlg* main = MainWindow();
  if (main != nullptr) {
    // An OK that changed nothing is no step of the undo history.
    if (!SameGrammar(main->m_grammar, m_grammar)) main->RecordGrammarStep("Edit");
    main->m_grammar = m_grammar;
    main->UpdateTitle();  // the changes are unsaved now
  }
  CDialog::OnOK();
  // Once this dialog is closed, so that the windows open above the main
  // window as their commands would open them.
  if (main != nullptr) main->RebuildAutomatonWindows();
}

void CEditGrammarDlg::OnDrop() {
  EmptyCounts();
  CDialog::OnOK();
}
