// The main window's grammar and string commands: Grammar > New, Edit and
// Summary Info, String > Accept, and the copy of the terminals the string
// dialog checks against.  Every command but New first takes over a grammar
// finished in the New dialog.
#include <algorithm>

#include "app/main/ChildWindows.h"
#include "app/main/MainDlg.h"

void CMainDlg::OnNew() {
  // Asked only when New starts afresh: an open New window keeps what is
  // typed in it and changes nothing yet.
  if (!m_dlgNewGrammar.IsWindow() && !QuerySaveChanges()) {
    return;
  }
  OpenInputWindow(m_dlgNewGrammar, this);
}

void CMainDlg::OnEdit() {
  TakeOverNewGrammar();
  if (m_grammar.GetProductionCount() == 0) {
    MessageBox("You should enter a grammar first!", "Invalid operation", MB_OK | MB_ICONERROR);
    return;
  }
  OpenInputWindow(m_dlgEdit, this);
}

void CMainDlg::OnSummaryInfo() {
  TakeOverNewGrammar();
  if (m_grammar.GetProductionCount() == 0) {
    MessageBox("You should first enter a grammar.", "Invalid Operation", MB_OK | MB_ICONERROR);
    return;
  }
  m_dlgSummary.ShowGrammar(m_grammar, this);
}

void CMainDlg::OnStringAccept() {
  TakeOverNewGrammar();
  RefreshStringTerminals();
  OpenInputWindow(m_dlgString, this);
}

void CMainDlg::RefreshStringTerminals() {
  const int count = std::clamp(m_grammar.GetTerminalCount(), 0, MAX_SYMBOLS);
  m_dlgString.m_nTerminals = count;
  for (int i = 0; i < count; ++i) {
    m_dlgString.m_terminals[i] = m_grammar.GetTerminal(i);
  }
}
