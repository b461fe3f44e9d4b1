/*
 * Shows what the main window put into the three members before opening. OnInitDialog writes them
 * into their controls and selects the expression. OnCommand catches the Copy button and passes
 * every other id to the base.
 */
#include "app/grammar/ShowExpressionDlg.h"

#include <string>

#include "winlib/Clipboard.h"

namespace {

void SetText(CDialog& dlg, int id, const CString& text) {
  if (CWnd* control = dlg.GetDlgItem(id)) control->SetWindowText(text);
}

}  // namespace

CShowExpressionDlg::CShowExpressionDlg(CWnd* pParent) : CDialog(IDD_SHOW_EXPRESSION, pParent) {}

bool CShowExpressionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetText(*this, IDC_SHOWN_KIND, m_strKind);
  SetText(*this, IDC_SHOWN_EXPRESSION, m_strExpression);
  // std::to_string writes the width in decimal, so a width of 12 shows as "alphabetic width: 12".
  SetText(*this, IDC_SHOWN_WIDTH, "alphabetic width: " + std::to_string(m_nWidth));
  // The expression has the keyboard, selected whole, ready for Ctrl+C.
  if (CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_SHOWN_EXPRESSION))) {
    field->SetFocus();
    field->SetSel(0, -1);
  }
  return false;  // the focus was set here
}

bool CShowExpressionDlg::OnCommand(int id) {
  if (id == IDC_SHOWN_COPY) {
    OnCopy();
    return true;
  }
  return CDialog::OnCommand(id);
}

void CShowExpressionDlg::OnCopy() {
  CString reason;
  // A failed copy shows the reason the clipboard call gave, and the dialog stays open either way.
  if (!CopyTextToClipboard(m_strExpression, reason)) {
    MessageBox("The expression could not be copied: " + reason, "Copy", MB_OK | MB_ICONERROR);
  }
}
