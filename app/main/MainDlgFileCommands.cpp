// The main window's grammar file commands: Grammar > Open, Save and Save As,
// the question before unsaved changes are dropped, and the caption that
// names the file.
//
// Nothing is lost on the way:
// - a file is read whole and judged whole (COperandLoader, the loader of
//   every grammar file) before anything changes; a refused file leaves the working grammar, the entered string
//   and every window as they were, and one message lists its errors;
// - saving writes a temporary file that is renamed over the old one, so a
//   failed save leaves the old file intact; the message says why;
// - Exit, Enter, Esc, the close box, Open and New ask before unsaved
//   changes would go, and Cancel (or a save that fails or is cancelled)
//   keeps everything.
#include <vector>

#include "app/main/MainDlg.h"
#include "base/FileRead.h"
#include "grammar/GrammarFile.h"
#include "language/OperandLoader.h"
#include "winlib/FileDialog.h"
#include "winlib/FileIO.h"

namespace {

const char kFilter[] = "Grammars (*.grammar)|*.grammar|All files (*)|*||";
const char kDefExt[] = "grammar";
const char kEmDash[] = "\xE2\x80\x94";

}  // namespace

void CMainDlg::OnOK() {
  if (!QuerySaveChanges()) return;
  if (m_bKeepSettings) SaveSettings();
  CDialog::OnOK();
}

void CMainDlg::OnCancel() {
  if (!QuerySaveChanges()) return;
  if (m_bKeepSettings) SaveSettings();
  CDialog::OnCancel();
}

void CMainDlg::OnOpen() {
  if (!QuerySaveChanges()) return;
  // Offered in the folder of the grammar last opened or saved.
  CFileDialog dialog(true, kDefExt,
                     m_strPathName.empty() && !m_strLastFolder.empty() ? m_strLastFolder + "/" : m_strPathName, kFilter,
                     this);
  dialog.m_strTitle = "Open Grammar";
  if (dialog.DoModal() != IDOK) return;
  OpenGrammarFile(dialog.GetPathName());
}

void CMainDlg::OnSave() { SaveGrammar(false); }

void CMainDlg::OnSaveAs() { SaveGrammar(true); }

bool CMainDlg::OpenGrammarFile(const CString& path) {
  COperand opened;
  std::vector<CInputError> errors;
  if (!COperandLoader().LoadGrammar(path, opened, errors)) {
    MessageBox("Orvex cannot open " + path + ":\n" + DescribeGrammarFileErrors(errors) + "\nNothing was changed.",
               "Open Grammar", MB_OK | MB_ICONERROR);
    return false;
  }
  const CGrammar& grammar = opened.m_grammar;
  const CString& header = opened.m_strHeader;
  // As New + OK and the take-over at the next command would: the grammar
  // becomes the working grammar, its summary opens and the String dialog
  // checks against its terminals.  A New grammar still pending is
  // replaced (its loss was offered for saving first).
  RecordGrammarStep("Open");
  m_grammar = grammar;
  m_bNewGrammarPending = false;
  m_strPathName = path;
  m_strFileHeader = header;
  m_grammarSaved = grammar;
  AddRecentFile(path);
  NoteLastFolder(path);
  m_dlgSummary.ShowGrammar(m_grammar, this);
  RefreshStringTerminals();
  UpdateTitle();
  RebuildAutomatonWindows();
  return true;
}

bool CMainDlg::SaveGrammar(bool bAskName) {
  if (!HaveGrammar("Save Grammar")) return false;
  CString path = m_strPathName;
  if (bAskName || path.empty()) {
    const CString folder = m_strLastFolder.empty() ? CString() : m_strLastFolder + "/";
    CFileDialog dialog(false, kDefExt, path.empty() ? folder + "grammar.grammar" : path, kFilter, this);
    dialog.m_strTitle = "Save Grammar As";
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
  }
  CString reason;
  // What a failure leaves: an old file untouched, or no file at all.
  const bool existed = IsRegularFile(path);
  if (!WriteFileAtomically(path, WriteGrammarText(m_grammar, m_strFileHeader), reason)) {
    MessageBox("Orvex cannot save the grammar to " + path + ":\n" + reason +
                   (existed ? "\nThe file is as it was before." : "\nNo file was written."),
               "Save Grammar", MB_OK | MB_ICONERROR);
    return false;
  }
  m_strPathName = path;
  m_grammarSaved = m_grammar;
  m_history.NoteSaved(path, m_grammar);
  AddRecentFile(path);
  NoteLastFolder(path);
  UpdateTitle();
  return true;
}

bool CMainDlg::IsModified() const {
  return !SameGrammar(m_bNewGrammarPending ? m_dlgNewGrammar.m_grammar : m_grammar, m_grammarSaved);
}

bool CMainDlg::QuerySaveChanges() {
  if (!IsModified()) return true;
  if ((m_bNewGrammarPending ? m_dlgNewGrammar.m_grammar : m_grammar).GetStart() == EMPTY_SYMBOL) {
    return MessageBox("The grammar has no start variable yet, so it cannot be saved.\nDiscard it?", CString(),
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  switch (MessageBox("Save changes to the grammar?", CString(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return SaveGrammar(false);
    case IDNO: return true;
    default: return false;
  }
}

void CMainDlg::UpdateTitle() {
  if (!IsWindow()) return;
  const bool modified = IsModified();
  // A New grammar waiting to be taken over will belong to no file.
  const CString name = m_bNewGrammarPending ? CString() : FileNameOf(m_strPathName);
  if (name.empty() && !modified) {
    SetWindowText("Orvex");
  } else {
    SetWindowText(CString(modified ? "*" : "") + (name.empty() ? "Untitled" : name) + " " + kEmDash + " Orvex");
  }
  // Every change of the grammar or its file passes here.
  UpdateUndoItems();
}
