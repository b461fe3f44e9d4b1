#include "app/grammar/SymbolEntryDlg.h"

CSymbolEntryDlg::CSymbolEntryDlg(const Kind& kind, CWnd* pParent)
    : CInputDlg(kind.templateId, kind.okId, kind.cancelId, pParent), m_kind(kind) {}

bool CSymbolEntryDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the field shows the previous entry
  CenterWindow(GetParent());
  return true;
}

void CSymbolEntryDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, m_kind.fieldId, m_strSymbol);
  DDV_MaxChars(pDX, m_strSymbol, m_kind.maxChars);
}

void CSymbolEntryDlg::OnAccept() {
  if (!UpdateData(true)) {
    return;  // the length message has been shown; the dialog stays open
  }
  // An empty field has no first character and is refused like a wrong one.
  if (!m_strSymbol.empty() && m_kind.accepts(m_strSymbol[0])) {
    Pending() = m_strSymbol[0];
    EndDialog(IDOK);
    return;
  }
  MessageBox(m_kind.refusal, "Error", MB_OK | MB_ICONERROR);
}

void CSymbolEntryDlg::OnDrop() {
  Pending() = EMPTY_SYMBOL;
  EndDialog(IDCANCEL);
}
