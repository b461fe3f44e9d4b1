// The comparison itself is the language layer's (CLanguageComparison: a
// product of the two minimal DFAs over the union of both alphabets, so a
// terminal known to one side only is simply a string the other never
// derives).  This window reads the operands, refuses those that do not
// parse without touching the answer shown, and words the answer.
//
// The counterexample's derivation is searched in the grammar that holds it
// (CGrammar::Derives) and handed to the derivation tree window as a run of
// one accepted string, drawn with that grammar's linearity.
#include "app/language/CompareDlg.h"

#include <string>
#include <vector>

#include "app/main/MainDlg.h"
#include "app/res/LanguageTemplates.h"
#include "app/res/ResourceIds.h"
#include "expression/ExpressionParser.h"
#include "grammar/GrammarFile.h"
#include "language/LanguageBuilder.h"
#include "winlib/FileDialog.h"
#include "winlib/FileIO.h"

namespace {

const char kCaption[] = "Compare With";
const char kFilter[] = "Grammars (*.grammar)|*.grammar|All files (*)|*||";

const CCommandEntry<CCompareDlg> kCommands[] = {
    {IDC_COMPARE_WITH_EXPRESSION, &CCompareDlg::OnCompareExpression},
    {IDC_COMPARE_WITH_FILE, &CCompareDlg::OnCompareFile},
    {IDC_COMPARE_DERIVATION, &CCompareDlg::OnShowDerivation},
    {IDC_COMPARE_RUN, &CCompareDlg::OnRunOnDfa},
    {IDC_COMPARE_CLOSE, &CCompareDlg::OnCancel},
};

// A string as the answers write it: the empty string as "@".
CString Written(const CString& text) { return text.empty() ? CString("@") : text; }

CString FileNameOf(const CString& path) {
  const std::size_t slash = path.rfind('/');
  return slash == CString::npos ? path : path.substr(slash + 1);
}

}  // namespace

CCompareDlg::CCompareDlg(CWnd* pParent) : CDialog(IDD_COMPARE, pParent) {}

void CCompareDlg::Show(CMainDlg* owner) {
  if (IsWindow()) {
    SetFocus();
    return;
  }
  m_bHaveResult = false;
  if (Create(owner)) ShowWindow(SW_SHOW);
}

bool CCompareDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(IDC_COMPARE_EXPRESSION))) {
    field->SetLimitText(MAX_EXPRESSION_LENGTH);
  }
  ShowResult();
  return true;
}

int CCompareDlg::GetEnterButtonId() const { return IDC_COMPARE_WITH_EXPRESSION; }

bool CCompareDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

CMainDlg* CCompareDlg::Owner() const { return dynamic_cast<CMainDlg*>(GetParent()); }

void CCompareDlg::Refuse(const CString& text) {
  MessageBox(text + "\nNothing was changed.", kCaption, MB_OK | MB_ICONERROR);
}

bool CCompareDlg::ReadWorkingGrammar(CGrammar& grammar, CLanguageDfa& dfa) {
  CMainDlg* owner = Owner();
  if (owner == nullptr) return false;
  if (!owner->HaveGrammar(kCaption)) return false;
  grammar = owner->m_grammar;
  CString reason;
  if (!CLanguageBuilder::FromGrammar(grammar, dfa, reason)) {
    Refuse("Orvex cannot compare this grammar: " + reason);
    return false;
  }
  return true;
}

void CCompareDlg::OnCompareExpression() {
  CWnd* field = GetDlgItem(IDC_COMPARE_EXPRESSION);
  const CString text = field == nullptr ? CString() : field->GetWindowText();
  if (text.find_first_not_of(" \t") == CString::npos) {
    Refuse("Type an expression to compare with, such as (a+b)*abb, or choose Compare File.");
    return;
  }
  CExpressionParser parser;
  CExpression expression;
  CString reason;
  if (!parser.Parse(text, expression, reason)) {
    Refuse("The expression does not parse: " + reason + ".");
    return;
  }
  CLanguageDfa second;
  if (!CLanguageBuilder::MinimalFromExpression(expression, second, reason)) {
    Refuse("Orvex cannot compare with the expression: " + reason);
    return;
  }
  CGrammar first;
  CLanguageDfa firstDfa;
  if (!ReadWorkingGrammar(first, firstDfa)) return;
  m_result = CLanguageComparison::Compare(firstDfa, second);
  m_first = first;
  m_second = CGrammar();
  m_bSecondIsExpression = true;
  m_strSecondName = text;
  m_bHaveResult = true;
  ShowResult();
}

void CCompareDlg::OnCompareFile() {
  CFileDialog dialog(true, "grammar", CString(), kFilter, this);
  dialog.m_strTitle = "Compare With Grammar";
  if (dialog.DoModal() != IDOK) return;
  CompareWithFile(dialog.GetPathName());
}

bool CCompareDlg::CompareWithFile(const CString& path) {
  std::string bytes;
  CString reason;
  if (!ReadRegularFile(path, MAX_GRAMMAR_FILE_BYTES, bytes, reason)) {
    Refuse("Orvex cannot read " + path + ":\n" + reason);
    return false;
  }
  CGrammar other;
  CString header;
  std::vector<CGrammarFileError> errors;
  if (!ReadGrammarText(bytes, other, header, errors)) {
    Refuse("Orvex cannot compare with " + path + ":\n" + DescribeGrammarFileErrors(errors));
    return false;
  }
  CLanguageDfa second;
  if (!CLanguageBuilder::FromGrammar(other, second, reason)) {
    Refuse("Orvex cannot compare with " + path + ":\n" + reason);
    return false;
  }
  CGrammar first;
  CLanguageDfa firstDfa;
  if (!ReadWorkingGrammar(first, firstDfa)) return false;
  m_result = CLanguageComparison::Compare(firstDfa, second);
  m_first = first;
  m_second = other;
  m_bSecondIsExpression = false;
  m_strSecondName = FileNameOf(path);
  m_bHaveResult = true;
  ShowResult();
  return true;
}

void CCompareDlg::ShowResult() {
  CString verdict;
  CString firstInSecond;
  CString secondInFirst;
  if (m_bHaveResult) {
    const CLanguageComparisonResult& r = m_result;
    const CString other = m_bSecondIsExpression ? "the expression " + m_strSecondName : m_strSecondName;
    if (r.m_bEquivalent) {
      verdict = "Equivalent.";
    } else if (r.m_nSide == SIDE_FIRST) {
      verdict = "Not equivalent: \"" + Written(r.m_strCounterexample) + "\" is derived by this grammar but not by " +
                (m_bSecondIsExpression ? CString("the expression") : m_strSecondName) + ".";
    } else if (m_bSecondIsExpression) {
      verdict = "Not equivalent: \"" + Written(r.m_strCounterexample) +
                "\" matches the expression but is not derived by this grammar.";
    } else {
      verdict = "Not equivalent: \"" + Written(r.m_strCounterexample) + "\" is derived by " + m_strSecondName +
                " but not by this grammar.";
    }
    firstInSecond = r.m_bFirstInSecond ? "Every string of this grammar is in " + other + "."
                                       : "Not every string of this grammar is in " + other + ": \"" +
                                             Written(r.m_strFirstOnly) + "\" is not.";
    secondInFirst = r.m_bSecondInFirst ? "Every string of " + other + " is in this grammar."
                                       : "Not every string of " + other + " is in this grammar: \"" +
                                             Written(r.m_strSecondOnly) + "\" is not.";
  } else {
    verdict = "Type an expression, or choose a grammar file, to compare with the working grammar.";
  }
  if (CWnd* w = GetDlgItem(IDC_COMPARE_VERDICT)) w->SetWindowText(verdict);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_FIRST_IN_SECOND)) w->SetWindowText(firstInSecond);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_SECOND_IN_FIRST)) w->SetWindowText(secondInFirst);
  const bool differ = m_bHaveResult && !m_result.m_bEquivalent;
  if (CWnd* w = GetDlgItem(IDC_COMPARE_DERIVATION)) w->EnableWindow(differ);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_RUN)) w->EnableWindow(differ);
}

void CCompareDlg::OnShowDerivation() {
  if (!m_bHaveResult || m_result.m_bEquivalent) return;
  const CString& text = m_result.m_strCounterexample;
  if (m_result.m_nSide == SIDE_SECOND && m_bSecondIsExpression) {
    MessageBox("\"" + Written(text) +
                   "\" comes from the expression, and an expression has no derivation tree.\n"
                   "Run on DFA shows where this grammar's DFA rejects it.",
               kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CMainDlg* owner = Owner();
  if (owner != nullptr) owner->ShowDerivationOf(m_result.m_nSide == SIDE_FIRST ? m_first : m_second, text);
}

void CCompareDlg::OnRunOnDfa() {
  if (!m_bHaveResult || m_result.m_bEquivalent) return;
  if (CMainDlg* owner = Owner()) owner->RunOnDfaWindow(m_result.m_strCounterexample);
}
