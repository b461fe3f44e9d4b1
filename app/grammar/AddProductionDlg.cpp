// The OK button judges a typed production in three stages (the model's
// JudgeEnteredProduction, which the grammar file reader shares), each of
// which can refuse it with a message and keep the dialog open with the text
// as typed:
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
#include "app/grammar/AddProductionDlg.h"

#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "grammar/ProductionEntry.h"

namespace {

const CString kErrorSymbol = "Error" + CString(19, ' ');
const CString kErrorSyntax = "Error" + CString(24, ' ');
const CString kErrorLinearity = "Error";

static_assert(MAX_PRODUCTION_ENTRY == MAX_PRODUCTION_TEXT, "the field takes what a grammar file may hold");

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
  const CEntrySymbols symbols{m_variables, m_nVariables, m_terminals, m_nTerminals, m_nLinearity};
  const CEntryVerdict verdict = JudgeEnteredProduction(m_strProduction, symbols);
  if (!verdict.Accepted()) {
    m_bAccepted = false;
    const CString& caption = verdict.m_nStage == ENTRY_SYMBOL   ? kErrorSymbol
                             : verdict.m_nStage == ENTRY_SYNTAX ? kErrorSyntax
                                                                : kErrorLinearity;
    MessageBox(verdict.m_strReason, caption, MB_OK | MB_ICONERROR);
    return;
  }
  AnnounceLinearity(verdict.m_nClass);
  CDialog::OnOK();
}

void CAddProductionDlg::OnDrop() {
  m_bAccepted = false;
  CDialog::OnOK();  // reads the field, so the typed text is shown next time
}

void CAddProductionDlg::AnnounceLinearity(int cls) {
  if (m_nLinearity != LIN_NONE) {
    return;
  }
  if (cls == LIN_RIGHT) {
    MessageBox("Grammar will be right linear because of recent production", "Linearity of grammar",
               MB_OK | MB_ICONINFORMATION);
  } else if (cls == LIN_LEFT) {
    MessageBox("Grammar will be left linear because of recent production", "Linearity of grammar",
               MB_OK | MB_ICONINFORMATION);
  }
}
