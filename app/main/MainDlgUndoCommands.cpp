// The main window's undo history: Grammar > Undo and Redo, and the calls
// every command that replaces the working grammar makes.
//
// A step keeps the whole working grammar together with its file (name,
// header, what the file holds), so Undo after Open gives back the earlier
// file too, and the unsaved mark is worked out afresh from the state
// returned to: undoing back to the grammar last saved clears the '*'.  The
// windows follow as after the command that made the state: the String
// dialog's terminals, an open summary, the open automaton windows.
//
// A New grammar waits in the New dialog until a command takes it over
// (TakeOverNewGrammar).  It is counted as the step "New" from the moment
// New's OK hands it over, and Undo and Redo take it over first, as every
// command but New does; New's Cancel withdrawing it leaves no step.
#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "winlib/Menu.h"

void CMainDlg::ReplaceWorkingGrammar(const CGrammar& grammar, const CString& name) {
  TakeOverNewGrammar();
  RecordGrammarStep(name);
  m_grammar = grammar;
  RefreshStringTerminals();
  if (m_dlgSummary.IsWindow()) m_dlgSummary.ShowGrammar(m_grammar, this);
  UpdateTitle();
  RebuildAutomatonWindows();
}

void CMainDlg::RecordGrammarStep(const CString& name) {
  m_history.Record(name, CaptureGrammarState());
  UpdateUndoItems();
}

void CMainDlg::OnUndo() {
  TakeOverNewGrammar();
  if (!m_history.CanUndo()) return;
  RestoreGrammarState(m_history.Undo(CaptureGrammarState()));
}

void CMainDlg::OnRedo() {
  TakeOverNewGrammar();
  if (!m_history.CanRedo()) return;
  RestoreGrammarState(m_history.Redo(CaptureGrammarState()));
}

bool CMainDlg::CanUndo() const { return m_bNewGrammarPending || m_history.CanUndo(); }

// Taking a pending New grammar over is a new step, which empties Redo.
bool CMainDlg::CanRedo() const { return !m_bNewGrammarPending && m_history.CanRedo(); }

CString CMainDlg::UndoName() const { return m_bNewGrammarPending ? CString("New") : m_history.UndoName(); }

CString CMainDlg::RedoName() const { return CanRedo() ? m_history.RedoName() : CString(); }

void CMainDlg::UpdateUndoItems() {
  CMenu* menu = GetMenu();
  if (menu == nullptr) return;
  const CString undo = UndoName();
  const CString redo = RedoName();
  menu->ModifyMenu(ID_GRAMMAR_UNDO, MF_BYCOMMAND, ID_GRAMMAR_UNDO,
                   (undo.empty() ? CString("&Undo") : "&Undo " + undo) + "\tCtrl+Z");
  menu->ModifyMenu(ID_GRAMMAR_REDO, MF_BYCOMMAND, ID_GRAMMAR_REDO,
                   (redo.empty() ? CString("&Redo") : "&Redo " + redo) + "\tCtrl+Shift+Z");
  menu->EnableMenuItem(ID_GRAMMAR_UNDO, MF_BYCOMMAND | (CanUndo() ? MF_ENABLED : MF_GRAYED));
  menu->EnableMenuItem(ID_GRAMMAR_REDO, MF_BYCOMMAND | (CanRedo() ? MF_ENABLED : MF_GRAYED));
}

CGrammarSnapshot CMainDlg::CaptureGrammarState() const {
  CGrammarSnapshot state;
  state.m_grammar = m_grammar;
  state.m_strPathName = m_strPathName;
  state.m_strFileHeader = m_strFileHeader;
  state.m_grammarSaved = m_grammarSaved;
  return state;
}

void CMainDlg::RestoreGrammarState(const CGrammarSnapshot& state) {
  m_grammar = state.m_grammar;
  m_bNewGrammarPending = false;
  m_strPathName = state.m_strPathName;
  m_strFileHeader = state.m_strFileHeader;
  m_grammarSaved = state.m_grammarSaved;
  RefreshStringTerminals();
  // An open summary shows the grammar returned to; back before the first
  // grammar there is none to show, as Summary Info would say.
  if (m_dlgSummary.IsWindow()) {
    if (m_grammar.GetProductionCount() == 0) {
      m_dlgSummary.Close();
    } else {
      m_dlgSummary.ShowGrammar(m_grammar, this);
    }
  }
  UpdateTitle();
  RebuildAutomatonWindows();
}
