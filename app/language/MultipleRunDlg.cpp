// The table's cells are asked for by the list as it paints them
// (CMultipleRunTable::GetText), so a table of any size opens at once.  Typed
// text and files go through the same reader as orvex-cli run's files
// (ReadStringsText), so a line means the same in both.
#include "app/language/MultipleRunDlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/main/MainDlg.h"
#include "app/res/LanguageTemplates.h"
#include "app/res/ResourceIds.h"
#include "language/OperandLoader.h"
#include "winlib/Clipboard.h"
#include "winlib/FileDialog.h"
#include "winlib/FileIO.h"

namespace {

// Title of every message box this window shows, so they all read as coming from the same window.
const char kCaption[] = "Multiple Run";

// One list column's heading, alignment and width. The array below is indexed by
// CMultipleRunTable::Column, so its order must match that enum: OnInitDialog inserts column col
// from kColumns[col], and the table answers GetText by the same index.
struct CColumn {
  const char* heading;
  int format;
  int width;  // pixels
};
const CColumn kColumns[CMultipleRunTable::COLUMN_COUNT] = {
    {"No.", LVCFMT_RIGHT, 50},
    {"String", LVCFMT_LEFT, 200},
    {"Result", LVCFMT_LEFT, 75},
    {"Expected", LVCFMT_LEFT, 75},
    {"\xE2\x9C\x93/\xE2\x9C\x97", LVCFMT_LEFT, 35},
    {"Steps", LVCFMT_RIGHT, 50},
};

// Button ids mapped to their handlers; DispatchCommand tries this table before the base dialog's
// handling. Close goes to OnCancel, which destroys the window while m_table, a member, keeps its
// rows for the next Show.
const CCommandEntry<CMultipleRunDlg> kCommands[] = {
    {IDC_MULTI_ADD, &CMultipleRunDlg::OnAdd},      {IDC_MULTI_LOAD, &CMultipleRunDlg::OnLoad},
    {IDC_MULTI_SAVE, &CMultipleRunDlg::OnSave},    {IDC_MULTI_CLEAR, &CMultipleRunDlg::OnClear},
    {IDC_MULTI_SHOW, &CMultipleRunDlg::OnShowRow}, {IDC_MULTI_CLOSE, &CMultipleRunDlg::OnCancel},
    {IDC_MULTI_PASTE, &CMultipleRunDlg::OnPaste},
};

}  // namespace

CMultipleRunDlg::CMultipleRunDlg(CWnd* pParent) : CDialog(IDD_MULTIPLE_RUN, pParent) {}

// The table gets the grammar first, so rows already added are judged again by it whether or not
// the window is open. The copy in m_grammar is what ShowRow hands to the main window later.
void CMultipleRunDlg::Show(const CGrammar& grammar, CMainDlg* owner) {
  m_table.SetGrammar(grammar);
  m_grammar = grammar;
  // An open window only needs its count and summary redrawn; a new one gets them from
  // OnInitDialog's Refresh.
  if (IsWindow()) {
    Refresh();
    SetFocus();
    return;
  }
  if (Create(owner)) ShowWindow(SW_SHOW);
}

bool CMultipleRunDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_MULTI_INPUT))) {
    field->SetLimitText(static_cast<int>(MAX_RUN_STRING_LENGTH) + 16);
  }
  for (int col = 0; col < CMultipleRunTable::COLUMN_COUNT; ++col) {
    m_lstRuns.InsertColumn(col, kColumns[col].heading, kColumns[col].format, kColumns[col].width);
  }
  // The String column takes whatever width the list gains when the window grows.
  m_lstRuns.SetStretchColumn(CMultipleRunTable::COL_STRING);
  // The list keeps no text of its own, only a row count set in Refresh; it asks the table for each
  // cell as it paints, so the table is the only store of rows.
  m_lstRuns.SetTextSource([this](int row, int col) { return m_table.GetText(row, col); });
  // The controls as the template places them, and how each follows a
  // larger window: the field and the summary widen, the table takes the
  // room, the buttons keep to their edges.
  CRect client;
  // The client size at the template's size is the base that OnSize measures growth from.
  GetClientRect(&client);
  m_templateClient = CSize{client.Width(), client.Height()};
  m_anchored.clear();
  const struct {
    int id;
    bool moveX, moveY, growX, growY;
  } anchors[] = {
      {IDC_MULTI_INPUT, false, false, true, false}, {IDC_MULTI_ADD, true, false, false, false},
      {IDC_MULTI_CLEAR, true, false, false, false}, {IDC_MULTI_SUMMARY, false, false, true, false},
      {IDC_MULTI_TABLE, false, false, true, true},  {IDC_MULTI_LOAD, false, true, false, false},
      {IDC_MULTI_SAVE, false, true, false, false},  {IDC_MULTI_PASTE, false, true, false, false},
      {IDC_MULTI_SHOW, true, true, false, false},   {IDC_MULTI_CLOSE, true, true, false, false},
  };
  // GetWindowRect gives screen coordinates, so each rectangle is converted to client coordinates
  // before it is stored; an id the template lacks is skipped.
  for (const auto& anchor : anchors) {
    CWnd* control = GetDlgItem(anchor.id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_anchored.push_back({anchor.id, rect, anchor.moveX, anchor.moveY, anchor.growX, anchor.growY});
  }
  // Rows can exist before the window does (they survive closing), so the count and summary are set
  // here too.
  Refresh();
  return true;
}

void CMultipleRunDlg::OnSize(int cx, int cy) {
  // Never smaller than the template: the controls keep their places then.
  const int dx = std::max(0, cx - m_templateClient.cx), dy = std::max(0, cy - m_templateClient.cy);
  // Each control is placed from its template rectangle, not from where it is now, so repeated
  // resizes never add up.
  for (const CAnchoredControl& c : m_anchored) {
    CWnd* control = GetDlgItem(c.id);
    if (control == nullptr) continue;
    control->MoveWindow(c.rect.left + (c.moveX ? dx : 0), c.rect.top + (c.moveY ? dy : 0),
                        c.rect.Width() + (c.growX ? dx : 0), c.rect.Height() + (c.growY ? dy : 0));
  }
}

void CMultipleRunDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_MULTI_TABLE, m_lstRuns); }

int CMultipleRunDlg::GetEnterButtonId() const { return IDC_MULTI_ADD; }

bool CMultipleRunDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

// LVN_ITEMACTIVATE comes from a double-click (or Enter) on a row, and is handled like the Show
// button.
bool CMultipleRunDlg::OnNotify(int id, int code) {
  if (id == IDC_MULTI_TABLE && code == LVN_ITEMACTIVATE) {
    OnShowRow();
    return true;
  }
  return CDialog::OnNotify(id, code);
}

// Null when the parent is not a CMainDlg; ShowRow then does nothing.
CMainDlg* CMultipleRunDlg::Owner() const { return dynamic_cast<CMainDlg*>(GetParent()); }

void CMultipleRunDlg::Refresh() {
  if (!IsWindow()) return;
  // Setting the count makes the list repaint, asking GetText again for the rows it shows.
  m_lstRuns.SetItemCount(m_table.GetRowCount());
  if (CWnd* w = GetDlgItem(IDC_MULTI_SUMMARY)) w->SetWindowText(m_table.GetSummary());
}

void CMultipleRunDlg::OnAdd() {
  CWnd* field = GetDlgItem(IDC_MULTI_INPUT);
  if (field == nullptr) return;
  // The field is emptied only when its text was added, so refused text stays there to be
  // corrected.
  if (AddText(field->GetWindowText())) field->SetWindowText("");
}

void CMultipleRunDlg::OnPaste() {
  const CString text = GetClipboardText();
  if (text.empty()) {
    MessageBox("The clipboard holds no text.\nNothing was added.", kCaption, MB_OK | MB_ICONERROR);
    return;
  }
  AddText(text);
}

bool CMultipleRunDlg::AddText(const CString& text) {
  std::vector<CRunString> strings;
  int line = 0;
  CString reason;
  if (!ReadStringsText(text, strings, line, reason)) {
    MessageBox((line > 1 ? "Line " + std::to_string(line) + ": " : CString()) + reason + "\nNothing was added.",
               kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  // The table refuses the whole batch before adding any row when the limit would be passed, so
  // "Nothing was added" holds.
  if (!m_table.Add(strings, reason)) {
    MessageBox(reason + "\nNothing was added.", kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  Refresh();
  // The last row added is marked and scrolled into view, so the user sees the new strings at once.
  const int last = m_table.GetRowCount() - 1;
  m_lstRuns.SetSelectionMark(last);
  m_lstRuns.EnsureVisible(last);
  return true;
}

void CMultipleRunDlg::OnLoad() {
  CFileDialog dialog(true, "txt", CString(), "Strings (*.txt)|*.txt|All files (*)|*||", this);
  dialog.m_strTitle = "Load Strings";
  if (dialog.DoModal() != IDOK) return;
  LoadFile(dialog.GetPathName());
}

bool CMultipleRunDlg::LoadFile(const CString& path) {
  std::vector<CRunString> strings;
  CInputError error;
  CString reason;
  if (!COperandLoader().LoadStrings(path, strings, error)) {
    reason = error.m_nLine > 0 ? "Orvex cannot load " + path + ", line " + std::to_string(error.m_nLine) + ":\n"
                               : "Orvex cannot load " + path + ":\n";
    MessageBox(reason + error.m_strText + "\nNothing was added.", kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  if (!m_table.Add(strings, reason)) {
    MessageBox("Orvex cannot load " + path + ":\n" + reason + "\nNothing was added.", kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  Refresh();
  return true;
}

void CMultipleRunDlg::OnSave() {
  // An empty table is refused before the file dialog opens.
  if (m_table.GetRowCount() == 0) {
    MessageBox("There are no results to save yet.", kCaption, MB_OK | MB_ICONERROR);
    return;
  }
  CFileDialog dialog(false, "csv", "results.csv", "CSV files (*.csv)|*.csv|All files (*)|*||", this);
  dialog.m_strTitle = "Save Results";
  if (dialog.DoModal() != IDOK) return;
  SaveCsv(dialog.GetPathName());
}

bool CMultipleRunDlg::SaveCsv(const CString& path) {
  CString reason;
  if (!WriteFileAtomically(path, m_table.ToCsv(), reason)) {
    MessageBox("Orvex cannot save the results to " + path + ":\n" + reason, kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void CMultipleRunDlg::OnClear() {
  const int rows = m_table.GetRowCount();
  if (rows == 0) return;
  // One row gives the singular question; 5 rows give "Remove all 5 strings of the table?".
  const CString question = rows == 1 ? CString("Remove the 1 string of the table?")
                                     : "Remove all " + std::to_string(rows) + " strings of the table?";
  if (MessageBox(question, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  m_table.Clear();
  Refresh();
}

void CMultipleRunDlg::OnShowRow() {
  // With no selection mark (a negative value) the first row is shown; ShowRow returns when the
  // table is empty.
  const int selected = m_lstRuns.GetSelectionMark();
  ShowRow(selected < 0 ? 0 : selected);
}

void CMultipleRunDlg::ShowRow(int row) {
  CMainDlg* owner = Owner();
  if (owner == nullptr || row < 0 || row >= m_table.GetRowCount()) return;
  const CMultipleRunTable::CRow& r = m_table.GetRow(row);
  // Both views use m_grammar, the grammar the row was judged by, not whatever the main window
  // holds now.
  if (r.m_bAccepted) {
    owner->ShowDerivationOf(m_grammar, r.m_strText);
  } else {
    owner->RunOnDfaOf(m_grammar, r.m_strText);
  }
}
