// OK reads the field and refuses it at the first character that is not a
// terminal, naming that character (a character outside ASCII whole, with all
// bytes of its UTF-8 form); the refused text stays in the field and in
// m_strInput for correction, while m_strLastAccepted keeps the last string
// that passed.  Cancel puts that string back into m_strInput, so the main
// window and the next opening never see a refused text once the dialog is
// closed.  The empty string always passes.
#include "app/substrings/StringDlg.h"

#include "app/res/GrammarTemplates.h"
#include "grammar/TypedCharacter.h"

namespace {
const CString kErrorCaption = "Error" + CString(28, ' ');
}  // namespace

CStringDlg::CStringDlg(CWnd* pParent) : CInputDlg(IDD_STRING, IDC_STRING_OK, IDC_STRING_CANCEL, pParent) {}

bool CStringDlg::IsTerminal(char c) const {
  for (int i = 0; i < m_nTerminals && i < MAX_SYMBOLS; ++i) {
    if (m_terminals[i] == c) {
      return true;
    }
  }
  return false;
}

bool CStringDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // the field shows the string of the previous use
  UpdateData(true);
  if (m_bAccepted) {
    m_strLastAccepted = m_strInput;
  }
  return true;
}

void CStringDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_STRING_TEXT, m_strInput);
  DDV_MaxChars(pDX, m_strInput, MAX_STRING_ENTRY);
}

void CStringDlg::OnAccept() {
  if (!UpdateData(true)) {
    return;  // too long for the field; the message has been shown
  }
  for (std::size_t i = 0; i < m_strInput.size(); ++i) {
    if (!IsTerminal(m_strInput[i])) {
      MessageBox("Unknown identifier " + TypedCharacterAt(m_strInput, i), kErrorCaption, MB_OK | MB_ICONERROR);
      return;
    }
  }
  m_bAccepted = true;
  m_strLastAccepted = m_strInput;
  EndDialog(IDOK);
  if (m_onAccepted) {
    std::function<void()> then = std::move(m_onAccepted);
    m_onAccepted = nullptr;
    then();
  }
}

void CStringDlg::OnDrop() {
  if (m_bAccepted) {
    m_strInput = m_strLastAccepted;
  }
  EndDialog(IDCANCEL);
}
