// The list asks for its cells; the rows are collected once as the window
// opens, so they are the menus of this run of the program.
#include "app/main/KeyboardHelpDlg.h"

#include "app/res/HelpTemplates.h"

namespace {

struct CColumn {
  const char* heading;
  int width;  // pixels
};
const CColumn kColumns[] = {
    {"Menu", 250},
    {"Command", 170},
    {"Shortcut", 85},
    {"Menu keys", 70},
};

CString CellText(const CShortcutRow& row, int col) {
  switch (col) {
    case 0: return row.menu;
    case 1: return row.command;
    case 2: return row.keys;
    default: return row.access;
  }
}

}  // namespace

void CKeyboardHelpDlg::Show(CWnd* owner) {
  if (IsWindow()) DestroyWindow();
  if (Create(owner)) ShowWindow(SW_SHOW);
}

bool CKeyboardHelpDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_rows = CollectShortcuts();
  int col = 0;
  for (const CColumn& column : kColumns) m_lstKeys.InsertColumn(col++, column.heading, LVCFMT_LEFT, column.width);
  m_lstKeys.SetTextSource([this](int row, int column) {
    return row < static_cast<int>(m_rows.size()) ? CellText(m_rows[static_cast<std::size_t>(row)], column) : CString();
  });
  m_lstKeys.SetItemCount(static_cast<int>(m_rows.size()));
  m_lstKeys.SetSelectionMark(0);
  return true;
}

void CKeyboardHelpDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_KEYS_LIST, m_lstKeys); }
