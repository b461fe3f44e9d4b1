// The operands are loaded and compared by the language layer, the same way
// orvex-cli compare does (COperandLoader, CompareMinimalLanguages: a
// product of the two minimal DFAs over the union of both alphabets, so a
// terminal known to one side only is simply a string the other never
// derives).  This window refuses operands that do not load without
// touching the answer shown, and words the answer.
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
#include "base/FileRead.h"
#include "base/ShownString.h"
#include "expression/ExpressionParser.h"
#include "grammar/GrammarFile.h"
#include "language/LanguageBuilder.h"
#include "language/OperandComparison.h"
#include "winlib/FileDialog.h"

namespace {

const char kCaption[] = "Compare With";
const char kFilter[] = "Grammars (*.grammar)|*.grammar|All files (*)|*||";

// Command ids and their handlers, which DispatchCommand looks up in OnCommand; an id not listed
// here goes on to CDialog::OnCommand.
const CCommandEntry<CCompareDlg> kCommands[] = {
    {IDC_COMPARE_WITH_EXPRESSION, &CCompareDlg::OnCompareExpression},
    {IDC_COMPARE_WITH_FILE, &CCompareDlg::OnCompareFile},
    {IDC_COMPARE_DERIVATION, &CCompareDlg::OnShowDerivation},
    {IDC_COMPARE_RUN, &CCompareDlg::OnRunOnDfa},
    {IDC_COMPARE_CLOSE, &CCompareDlg::OnCancel},
};

}  // namespace

CCompareDlg::CCompareDlg(CWnd* pParent) : CDialog(IDD_COMPARE, pParent) {}

// Opens the window modeless under the main window, or brings an open one forward instead of making
// a second. A new opening clears the earlier result, so the verdict line starts with its prompt.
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
    // The field takes at most MAX_EXPRESSION_LENGTH characters, so a longer expression cannot be
    // typed into it.
    field->SetLimitText(MAX_EXPRESSION_LENGTH);
  }
  ShowResult();
  return true;
}

// Enter runs the expression comparison instead of closing the window.
int CCompareDlg::GetEnterButtonId() const { return IDC_COMPARE_WITH_EXPRESSION; }

bool CCompareDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

CMainDlg* CCompareDlg::Owner() const { return dynamic_cast<CMainDlg*>(GetParent()); }

void CCompareDlg::Refuse(const CString& text) {
  MessageBox(text + "\nNothing was changed.", kCaption, MB_OK | MB_ICONERROR);
}

// Copies the main window's grammar into `operand` and builds its minimal DFA. It returns false
// when there is no main window, when HaveGrammar refuses, or when the DFA cannot be built; only
// that last case is refused here.
bool CCompareDlg::ReadWorkingGrammar(COperand& operand) {
  CMainDlg* owner = Owner();
  if (owner == nullptr) return false;
  if (!owner->HaveGrammar(kCaption)) return false;
  operand.m_grammar = owner->m_grammar;
  CString reason;
  if (!CLanguageBuilder::MinimalFromGrammar(operand.m_grammar, operand.m_dfa, reason)) {
    Refuse("Orvex cannot compare this grammar: " + reason);
    return false;
  }
  return true;
}

void CCompareDlg::OnCompareExpression() {
  CWnd* field = GetDlgItem(IDC_COMPARE_EXPRESSION);
  const CString text = field == nullptr ? CString() : field->GetWindowText();
  // Text of only spaces and tabs counts as empty: "  " has no other character, so it is refused
  // before any parse.
  if (text.find_first_not_of(" \t") == CString::npos) {
    Refuse("Type an expression to compare with, such as (a+b)*abb, or choose Compare File.");
    return;
  }
  CompareWith({EOperandKind::Expression, text});
}

void CCompareDlg::OnCompareFile() {
  CFileDialog dialog(true, "grammar", CString(), kFilter, this);
  dialog.m_strTitle = "Compare With Grammar";
  if (dialog.DoModal() != IDOK) return;
  CompareWithFile(dialog.GetPathName());
}

bool CCompareDlg::CompareWithFile(const CString& path) { return CompareWith({EOperandKind::GrammarFile, path}); }

// The second operand is loaded first and the working grammar is read only after it, so a bad
// expression or file is refused before the grammar is checked. The members below change only on
// success, so a refusal leaves the last answer on screen.
bool CCompareDlg::CompareWith(const COperandSource& source) {
  const bool expression = source.m_kind == EOperandKind::Expression;
  COperand second;
  std::vector<CInputError> errors;
  if (!COperandLoader().LoadLanguage(source, second, errors)) {
    // The first error picks the message: an expression error with a column is shown with its
    // position text, one without a column by its text alone, and a file's errors are all
    // described.
    const CInputError& first = errors.front();
    if (expression && first.m_nColumn > 0) {
      Refuse("The expression does not parse: " + first.WindowText() + ".");
    } else if (expression) {
      Refuse("Orvex cannot compare with the expression: " + first.m_strText);
    } else {
      Refuse("Orvex cannot compare with " + source.m_strText + ":\n" + DescribeGrammarFileErrors(errors));
    }
    return false;
  }
  COperand first;
  if (!ReadWorkingGrammar(first)) return false;
  m_result = CompareMinimalLanguages(first.m_dfa, second.m_dfa);
  // Copies of both grammars are kept so that the derivation and run buttons work on the grammars
  // as they were compared, even if the working grammar changes later.
  m_first = first.m_grammar;
  m_second = second.m_grammar;
  m_bSecondIsExpression = expression;
  // An expression is named by its text, and a file by the name FileNameOf takes from its path.
  m_strSecondName = expression ? source.m_strText : FileNameOf(source.m_strText);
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
    // `other` names the second operand in the inclusion lines, for example "the expression a*b"
    // for the expression a*b, or just the file name.
    const CString other = m_bSecondIsExpression ? "the expression " + m_strSecondName : m_strSecondName;
    if (r.m_bEquivalent) {
      verdict = "Equivalent.";
    } else if (r.m_nSide == SIDE_FIRST) {
      verdict = "Not equivalent: \"" + ShownString(r.m_strCounterexample) +
                "\" is derived by this grammar but not by " +
                (m_bSecondIsExpression ? CString("the expression") : m_strSecondName) + ".";
    } else if (m_bSecondIsExpression) {
      verdict = "Not equivalent: \"" + ShownString(r.m_strCounterexample) +
                "\" matches the expression but is not derived by this grammar.";
    } else {
      verdict = "Not equivalent: \"" + ShownString(r.m_strCounterexample) + "\" is derived by " + m_strSecondName +
                " but not by this grammar.";
    }
    // Each inclusion line follows its own flag, so when neither language holds the other, both
    // lines say "Not", each with its own example.
    firstInSecond = r.m_bFirstInSecond ? "Every string of this grammar is in " + other + "."
                                       : "Not every string of this grammar is in " + other + ": \"" +
                                             ShownString(r.m_strFirstOnly) + "\" is not.";
    secondInFirst = r.m_bSecondInFirst ? "Every string of " + other + " is in this grammar."
                                       : "Not every string of " + other + " is in this grammar: \"" +
                                             ShownString(r.m_strSecondOnly) + "\" is not.";
  } else {
    verdict = "Type an expression, or choose a grammar file, to compare with the working grammar.";
  }
  if (CWnd* w = GetDlgItem(IDC_COMPARE_VERDICT)) w->SetWindowText(verdict);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_FIRST_IN_SECOND)) w->SetWindowText(firstInSecond);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_SECOND_IN_FIRST)) w->SetWindowText(secondInFirst);
  // Both counterexample buttons are enabled only when a result shows a difference, since both work
  // on the counterexample.
  const bool differ = m_bHaveResult && !m_result.m_bEquivalent;
  if (CWnd* w = GetDlgItem(IDC_COMPARE_DERIVATION)) w->EnableWindow(differ);
  if (CWnd* w = GetDlgItem(IDC_COMPARE_RUN)) w->EnableWindow(differ);
}

void CCompareDlg::OnShowDerivation() {
  if (!m_bHaveResult || m_result.m_bEquivalent) return;
  const CString& text = m_result.m_strCounterexample;
  // A counterexample that only the expression matches has no grammar that derives it, so it is
  // explained instead of drawn.
  if (m_result.m_nSide == SIDE_SECOND && m_bSecondIsExpression) {
    MessageBox("\"" + ShownString(text) +
                   "\" comes from the expression, and an expression has no derivation tree.\n"
                   "Run on DFA shows where this grammar's DFA rejects it.",
               kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CMainDlg* owner = Owner();
  // The side picks the grammar that derives the string: the working grammar as it was compared, or
  // the file's grammar.
  if (owner != nullptr) owner->ShowDerivationOf(m_result.m_nSide == SIDE_FIRST ? m_first : m_second, text);
}

void CCompareDlg::OnRunOnDfa() {
  // This runs even when the counterexample comes from the second side, where this grammar's DFA
  // rejects it.
  if (!m_bHaveResult || m_result.m_bEquivalent) return;
  // On the working grammar as it was compared, whatever it is now.
  if (CMainDlg* owner = Owner()) owner->RunOnDfaOf(m_first, m_result.m_strCounterexample);
}
