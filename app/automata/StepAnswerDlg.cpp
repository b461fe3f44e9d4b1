#include "app/automata/StepAnswerDlg.h"

bool CStepAnswerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* prompt = GetDlgItem(IDC_STEPS_ANSWER_PROMPT)) prompt->SetWindowText(m_strQuestion);
  if (CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_STEPS_ANSWER_TEXT))) {
    field->SetFocus();
    field->SetSel(0, -1);
  }
  return false;  // the focus was set here
}

// No length check here: an answer of any length goes to the judge, whose
// hint says what is wrong with it.
void CStepAnswerDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_STEPS_ANSWER_TEXT, m_strAnswer); }
