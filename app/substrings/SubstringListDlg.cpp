// The list holds the run the browser handed it and never copies a text:
// each cell is asked for when the list paints it.  The list's window is
// owned by the browser, so it closes with the browser, and every new run
// (which closes the browser first) finds it closed.
#include "app/substrings/SubstringListDlg.h"

#include <string>
#include <utility>
#include <vector>

#include "app/res/DiagramTemplates.h"
#include "app/substrings/SubstringsDlg.h"
#include "winlib/Placement.h"

namespace {

// No substring is longer than the entered string.
constexpr int kFilterLimit = 300;

struct CColumn {
  const char* heading;
  int format;
  int width;  // pixels
};
const CColumn kColumns[CSubstringListModel::COLUMN_COUNT] = {
    {"No.", LVCFMT_RIGHT, 52},
    {"Substring", LVCFMT_LEFT, 150},
    {"Length", LVCFMT_RIGHT, 45},
    {"Steps", LVCFMT_RIGHT, 45},
};

const CCommandEntry<CSubstringListDlg> kCommands[] = {
    {IDC_LIST_SHOW, &CSubstringListDlg::OnShow},
    {IDC_LIST_CLOSE, &CSubstringListDlg::OnCancel},
};

}  // namespace

bool CSubstringListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_edtFilter.SetLimitText(kFilterLimit);
  for (int col = 0; col < CSubstringListModel::COLUMN_COUNT; ++col) {
    m_lstEntries.InsertColumn(col, kColumns[col].heading, kColumns[col].format, kColumns[col].width);
  }
  ReadRun();
  m_lstEntries.SetTextSource([this](int row, int col) { return m_rows.GetText(row, col); });
  m_lstEntries.SetItemCount(m_rows.GetRowCount());
  ShowCount();
  SelectEntry(m_nSelected);
  // Left of the browser, level with its top; to its right when the screen
  // has no room on the left.
  if (const CWnd* browser = GetParent()) PlaceBeside(*this, *browser, PlaceSide::Left);
  return true;  // the keyboard starts in the filter field
}

void CSubstringListDlg::Show(std::shared_ptr<const CSubstringRunResult> run, int selected, CSubstringsDlg* browser) {
  if (IsWindow()) DestroyWindow();
  m_run = std::move(run);
  m_nSelected = selected;
  if (Create(browser)) ShowWindow(SW_SHOW);
}

bool CSubstringListDlg::DestroyWindow() {
  if (!CDialog::DestroyWindow()) return false;
  m_rows.SetEntries(0, nullptr, nullptr);
  m_run.reset();
  return true;
}

void CSubstringListDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_LIST_FILTER, m_edtFilter);
  DDX_Control(pDX, IDC_LIST_ENTRIES, m_lstEntries);
}

bool CSubstringListDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

bool CSubstringListDlg::OnNotify(int id, int code) {
  if (id == IDC_LIST_FILTER && code == EN_CHANGE) {
    ApplyFilter();
    return true;
  }
  if (id == IDC_LIST_ENTRIES && code == LVN_ITEMACTIVATE) {
    OnShow();
    return true;
  }
  return CDialog::OnNotify(id, code);
}

bool CSubstringListDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (nChar != VK_DOWN || nModifiers != 0 || !m_edtFilter.HasFocus()) return CDialog::OnKeyDown(nChar, nModifiers);
  if (m_lstEntries.GetItemCount() == 0) return true;  // nothing to move to: the key does nothing
  if (m_lstEntries.GetSelectionMark() < 0) m_lstEntries.SetSelectionMark(0);
  m_lstEntries.EnsureVisible(m_lstEntries.GetSelectionMark());
  m_lstEntries.SetFocus();
  return true;
}

CSubstringsDlg* CSubstringListDlg::Browser() const { return dynamic_cast<CSubstringsDlg*>(GetParent()); }

// The rows read the run this window holds, which stays as it is while the
// window is open.
void CSubstringListDlg::ReadRun() {
  const CSubstringRunResult* run = m_run.get();
  if (run == nullptr) {
    m_rows.SetEntries(0, nullptr, nullptr);
    return;
  }
  m_rows.SetEntries(
      run->m_nAccepted, [run](int e) { return run->m_strAccepted[static_cast<std::size_t>(e)]; },
      [run](int e) { return run->m_nLastStep[static_cast<std::size_t>(e)] + 1; });
}

void CSubstringListDlg::ApplyFilter() {
  m_rows.SetFilter(m_edtFilter.GetWindowText());
  m_lstEntries.SetItemCount(m_rows.GetRowCount());
  // The first match is chosen, so Enter shows it at once.
  if (m_rows.GetRowCount() > 0) {
    m_lstEntries.SetSelectionMark(0);
    m_lstEntries.EnsureVisible(0);
  }
  ShowCount();
}

void CSubstringListDlg::ShowCount() {
  if (CWnd* label = GetDlgItem(IDC_LIST_COUNT)) {
    const int total = m_rows.GetEntryCount();
    label->SetWindowText(std::to_string(m_rows.GetRowCount()) + " of " + std::to_string(total) +
                         (total == 1 ? " substring" : " substrings"));
  }
}

bool CSubstringListDlg::SelectEntry(int entry) {
  const int row = m_rows.FindRow(entry);
  if (row < 0 || !m_lstEntries.SetSelectionMark(row)) return false;
  m_lstEntries.EnsureVisible(row);
  return true;
}

void CSubstringListDlg::OnShow() {
  const int selected = m_lstEntries.GetSelectionMark();
  const int entry = m_rows.GetEntry(selected < 0 ? 0 : selected);
  CSubstringsDlg* browser = Browser();
  if (entry < 0 || browser == nullptr) return;
  // The keyboard comes back to where it was, so the next row is one key
  // away; the tree window opened meanwhile stays where it is.
  CWnd* focus = m_edtFilter.HasFocus() ? static_cast<CWnd*>(&m_edtFilter) : &m_lstEntries;
  browser->ShowEntry(entry);
  if (IsWindow()) {
    SetFocus();
    focus->SetFocus();
  }
}
