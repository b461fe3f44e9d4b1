#include "app/grammar/NewExpressionDlg.h"

#include "conversion/ExpressionToGrammar.h"
#include "expression/ExpressionParser.h"

namespace {

const char kCaption[] = "New from Expression";

// How many UTF-16 units (the field's positions) the first `characters`
// characters of the UTF-8 `text` take; a character beyond four bytes' reach
// does not occur in valid UTF-8, and invalid bytes count one unit each.
int FieldPositionOf(const CString& text, int characters) {
  int units = 0;
  int seen = 0;
  for (std::size_t at = 0; at < text.size() && seen < characters;) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    units += length == 4 ? 2 : 1;
    at += length;
    ++seen;
  }
  return units;
}

}  // namespace

CNewExpressionDlg::CNewExpressionDlg(CWnd* pParent) : CDialog(IDD_NEW_EXPRESSION, pParent) {}

bool CNewExpressionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The field has the keyboard, its text (the last expression) selected so
  // that typing replaces it.
  if (CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_EXPRESSION_TEXT))) {
    field->SetFocus();
    field->SetSel(0, -1);
  }
  return false;  // the focus was set here
}

void CNewExpressionDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_EXPRESSION_TEXT, m_strExpression); }

void CNewExpressionDlg::OnOK() {
  if (!UpdateData(true)) return;
  CExpressionParser parser;
  CExpression expression;
  CInputError error;
  if (!parser.Parse(m_strExpression, expression, error)) {
    MessageBox("The expression cannot be read: " + error.WindowText() + ".\nNothing was changed.", kCaption,
               MB_OK | MB_ICONERROR);
    PutCursorAtColumn(parser.m_nErrorColumn);
    return;
  }
  CString reason;
  CGrammar grammar;
  if (!ExpressionToGrammar(expression, grammar, reason)) {
    MessageBox(reason + "\nNothing was changed.", kCaption, MB_OK | MB_ICONERROR);
    PutCursorAtColumn(1);
    return;
  }
  if (m_confirm && !m_confirm()) return;
  m_grammar = grammar;
  EndDialog(IDOK);
}

void CNewExpressionDlg::PutCursorAtColumn(int column) {
  CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_EXPRESSION_TEXT));
  if (field == nullptr) return;
  field->SetFocus();
  const int position = FieldPositionOf(m_strExpression, column > 0 ? column - 1 : 0);
  field->SetSel(position, position);
}
