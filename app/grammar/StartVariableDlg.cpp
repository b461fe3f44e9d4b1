// The combo box is filled at every creation: the template adds its empty
// entry, then the owner's variables are added and the sorted list puts them
// after it.  The field text is whatever was last read (a typed text counts
// the same as a chosen entry), "@" the first time.  OK accepts the text only
// when it equals one of the variables exactly; the field takes any number of
// characters, and a text longer than two is reported by the data exchange
// (which keeps the dialog open) before the comparison refuses it as well.
#include "app/grammar/StartVariableDlg.h"

#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

CStartVariableDlg::CStartVariableDlg(CWnd* pParent)
    : CInputDlg(IDD_START_VARIABLE, IDC_START_OK, IDC_START_CANCEL, pParent) {}

bool CStartVariableDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the empty entry, and the selection in the field
  CenterWindow(GetParent());
  for (int i = 0; i < m_nVariables && i < MAX_SYMBOLS; ++i) {
    m_comboStart.AddString(m_strVariables[i]);
  }
  UpdateData(true);
  return true;
}

void CStartVariableDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_START_COMBO, m_comboStart);
  DDX_CBString(pDX, IDC_START_COMBO, m_strSelectedStart);
  DDV_MaxChars(pDX, m_strSelectedStart, MAX_START_ENTRY);
}

void CStartVariableDlg::OnAccept() {
  // A text too long for the field has been reported by now; it matches no
  // variable, so the check below refuses it too.
  UpdateData(true);
  for (int i = 0; i < m_nVariables && i < MAX_SYMBOLS; ++i) {
    if (m_strSelectedStart == m_strVariables[i]) {
      EndDialog(IDOK);
      return;
    }
  }
  MessageBox("You should select an entered variable!", "Error", MB_OK | MB_ICONERROR);
}

void CStartVariableDlg::OnDrop() { EndDialog(IDCANCEL); }

void CStartVariableDlg::RefreshList() {
  if (!IsWindow()) {
    return;
  }
  for (int i = 0; i < m_nVariables && i < MAX_SYMBOLS; ++i) {
    if (!ListHolds(m_strVariables[i])) {
      m_comboStart.AddString(m_strVariables[i]);
    }
  }
}

bool CStartVariableDlg::ListHolds(const CString& text) const {
  for (int i = 0; i < m_comboStart.GetCount(); ++i) {
    if (m_comboStart.GetLBText(i) == text) {
      return true;
    }
  }
  return false;
}
