// The OK button judges a typed production in three stages, each of which can
// refuse it with a message and keep the dialog open with the text as typed:
//
// 1. the symbol check: every letter (indeed every character other than a
//    blank, '@', '-' or '>') must be one of the owner grammar's variables or
//    terminals.  It runs first, so the syntax check's "Unknon symbole [" is
//    never reached from here; a character outside ASCII is named whole (all
//    bytes of its UTF-8 form), as the user typed it;
// 2. the syntax check of an entered production;
// 3. the linearity judgement against the copied linearity: a production that
//    fits no linearity is refused, one that contradicts a decided linearity
//    is refused, and one that will decide it is announced.
//
// The dialog only judges; the owner adds the accepted text to its grammar.
#include "app/AddProductionDlg.h"

#include "app/TypedCharacter.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"

namespace {

const CString kErrorSymbol = "Error" + CString(19, ' ');
const CString kErrorSyntax = "Error" + CString(24, ' ');
const CString kTrailing8 = CString(8, ' ');

}  // namespace

CAddProductionDlg::CAddProductionDlg(CWnd* pParent)
    : CInputDlg(IDD_ADD_PRODUCTION, IDC_PRODUCTION_OK, IDC_PRODUCTION_CANCEL, pParent) {}

CAddProductionDlg::~CAddProductionDlg() = default;

bool CAddProductionDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // shows the text of the previous use again
  CenterWindow(GetParent());
  return true;
}

void CAddProductionDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_PRODUCTION_TEXT, m_strProduction);
  DDV_MaxChars(pDX, m_strProduction, MAX_PRODUCTION_ENTRY);
}

void CAddProductionDlg::OnAccept() {
  m_bAccepted = true;
  if (!UpdateData(true)) {
    m_bAccepted = false;  // too long for the field; the message has been shown
    return;
  }
  const std::size_t unknown = FindUnknownSymbol();
  if (unknown != CString::npos) {
    m_bAccepted = false;
    MessageBox("Unknown identifier '" + TypedCharacterAt(m_strProduction, unknown) + "'.", kErrorSymbol,
               MB_OK | MB_ICONERROR);
    return;
  }
  CString reason;
  if (!CheckEnteredProduction(m_strProduction, reason)) {
    m_bAccepted = false;
    MessageBox(reason, kErrorSyntax, MB_OK | MB_ICONERROR);
    return;
  }
  if (!JudgeLinearity()) {
    m_bAccepted = false;
    return;
  }
  CDialog::OnOK();
}

void CAddProductionDlg::OnDrop() {
  m_bAccepted = false;
  CDialog::OnOK();  // reads the field, so the typed text is shown next time
}

std::size_t CAddProductionDlg::FindUnknownSymbol() const {
  for (std::size_t i = 0; i < m_strProduction.size(); ++i) {
    const char c = m_strProduction[i];
    if (c == ' ' || c == EMPTY_SYMBOL || c == '-' || c == '>') {
      continue;
    }
    if (!IsKnownSymbol(c)) {
      return i;
    }
  }
  return CString::npos;
}

bool CAddProductionDlg::IsKnownSymbol(char c) const {
  for (int i = 0; i < m_nVariables && i < MAX_SYMBOLS; ++i) {
    if (m_variables[i] == c) {
      return true;
    }
  }
  for (int i = 0; i < m_nTerminals && i < MAX_SYMBOLS; ++i) {
    if (m_terminals[i] == c) {
      return true;
    }
  }
  return false;
}

bool CAddProductionDlg::JudgeLinearity() {
  CProduction production;
  production.SetFromText(m_strProduction);
  const int cls = production.Classify();
  if (cls == LIN_NONE) {
    MessageBox("This production is not linear." + kTrailing8, "Error", MB_OK | MB_ICONERROR);
    return false;
  }
  if (m_nLinearity != LIN_NONE) {
    if (cls == m_nLinearity || cls == LIN_BOTH) {
      return true;
    }
    MessageBox("Linearity of production does not mach with grammar's" + kTrailing8, "Error",
               MB_OK | MB_ICONERROR);
    return false;
  }
  if (cls == LIN_RIGHT) {
    MessageBox("Grammar will be right linear because of recent production", "Linearity of grammar",
               MB_OK | MB_ICONINFORMATION);
  } else if (cls == LIN_LEFT) {
    MessageBox("Grammar will be left linear because of recent production", "Linearity of grammar",
               MB_OK | MB_ICONINFORMATION);
  }
  return true;
}
