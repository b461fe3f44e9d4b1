// See the header for the commit table.  Two things are added to the plain
// protocol:
//
// - a production whose commit is refused by the grammar (the grammar is full
//   at 100 productions, or its linearity has changed since the production
//   was accepted in an earlier opening) is reported with the grammar's reason
//   in an error box, so that nothing the user entered disappears silently;
// - an entry dialog whose window is still open is brought to the front as it
//   is, after its copy of the grammar's symbols has been refreshed.
#include "app/grammar/GrammarOwnerDlg.h"

#include "app/main/ChildWindows.h"
#include "app/main/MainDlg.h"

CGrammarOwnerDlg::CGrammarOwnerDlg(int templateId, const Buttons& buttons, CWnd* pParent)
    : CInputDlg(templateId, buttons.ok, buttons.cancel, pParent), m_buttons(buttons) {}

bool CGrammarOwnerDlg::OnCommand(int id) {
  // The ids are those of the owning template, so the table is made per call.
  const CCommandEntry<CGrammarOwnerDlg> commands[] = {
      {m_buttons.addVariables, &CGrammarOwnerDlg::OnAddVariables},
      {m_buttons.addTerminals, &CGrammarOwnerDlg::OnAddTerminals},
      {m_buttons.determineStart, &CGrammarOwnerDlg::OnDetermineStart},
      {m_buttons.addProductions, &CGrammarOwnerDlg::OnAddProductions},
  };
  return DispatchCommand(this, commands, id) || CInputDlg::OnCommand(id);
}

CMainDlg* CGrammarOwnerDlg::MainWindow() const { return dynamic_cast<CMainDlg*>(GetParent()); }

void CGrammarOwnerDlg::CommitPendingVariable() {
  char& pending = m_dlgAddVariable.m_chVariable;
  if (pending != EMPTY_SYMBOL) {
    m_grammar.AddVariable(pending);
    pending = EMPTY_SYMBOL;
  }
}

void CGrammarOwnerDlg::ApplyStartSelection() {
  // The selection is kept, so it is applied again at every later call.
  const CString& selection = m_dlgStartVariable.m_strSelectedStart;
  if (!selection.empty()) {
    m_grammar.SetStart(selection[0]);  // refused unless it is a variable
  }
}

void CGrammarOwnerDlg::CommitPendingTerminal() {
  char& pending = m_dlgAddTerminal.m_chTerminal;
  if (pending != EMPTY_SYMBOL) {
    m_grammar.AddTerminal(pending);
    pending = EMPTY_SYMBOL;
  }
}

void CGrammarOwnerDlg::CommitPendingProduction() {
  if (!m_dlgAddProduction.m_bAccepted) {
    return;
  }
  m_dlgAddProduction.m_bAccepted = false;
  const CString text = m_dlgAddProduction.m_strProduction;
  CString reason;
  if (!m_grammar.AddProduction(text, reason)) {
    MessageBox(reason, "Error", MB_OK | MB_ICONERROR);
  }
}

void CGrammarOwnerDlg::CommitAll() {
  CommitPendingVariable();
  ApplyStartSelection();
  CommitPendingTerminal();
  CommitPendingProduction();
}

void CGrammarOwnerDlg::OnAddVariables() {
  CommitPendingVariable();
  OpenInputWindow(m_dlgAddVariable, this);
}

void CGrammarOwnerDlg::OnAddTerminals() {
  CommitPendingTerminal();
  OpenInputWindow(m_dlgAddTerminal, this);
}

void CGrammarOwnerDlg::OnDetermineStart() {
  CommitPendingVariable();
  ApplyStartSelection();
  const int count = m_grammar.GetVariableCount();
  m_dlgStartVariable.m_nVariables = count;
  for (int i = 0; i < count && i < MAX_SYMBOLS; ++i) {
    m_dlgStartVariable.m_strVariables[i] = CString(1, m_grammar.GetVariable(i));
  }
  m_dlgStartVariable.RefreshList();
  OpenInputWindow(m_dlgStartVariable, this);
}

void CGrammarOwnerDlg::OnAddProductions() {
  CommitPendingVariable();
  CommitPendingTerminal();
  CommitPendingProduction();
  CAddProductionDlg& dlg = m_dlgAddProduction;
  dlg.SetTerminalCount(m_grammar.GetTerminalCount());
  for (int i = 0; i < m_grammar.GetTerminalCount() && i < MAX_SYMBOLS; ++i) {
    dlg.SetTerminal(i, m_grammar.GetTerminal(i));
  }
  dlg.SetVariableCount(m_grammar.GetVariableCount());
  for (int i = 0; i < m_grammar.GetVariableCount() && i < MAX_SYMBOLS; ++i) {
    dlg.SetVariable(i, m_grammar.GetVariable(i));
  }
  dlg.SetLinearity(m_grammar.GetLinearity());
  OpenInputWindow(dlg, this);
}

bool CGrammarOwnerDlg::CheckFinished() {
  if (m_grammar.GetStart() == EMPTY_SYMBOL) {
    MessageBox("A valid start variable has not been determined!", "Error   ", MB_OK | MB_ICONERROR);
    return false;
  }
  if (m_grammar.GetProductionCount() == 0) {
    MessageBox("You have not entered a production yet!", "Error    ", MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void CGrammarOwnerDlg::ShowSummary() {
  // The summary stays on screen after this dialog has closed, and a window
  // goes with the window that owns it, so it is owned by the main window
  // and only placed over this dialog.
  CWnd* owner = GetParent() != nullptr && GetParent()->IsWindow() ? GetParent() : this;
  m_dlgSummary.ShowGrammar(m_grammar, owner, this);
}

void CGrammarOwnerDlg::EmptyCounts() {
  m_grammar.m_nProductions = 0;
  m_grammar.m_nVariables = 0;
  m_grammar.m_nTerminals = 0;
}
