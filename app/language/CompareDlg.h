// "Compare With": compares the language of the working grammar with that of
// a grammar file or a typed expression, and says "Equivalent." or gives the
// shortest string that tells them apart (the first in alphabetical order
// among the shortest), with inclusion both ways.  Show Derivation draws that
// string's derivation tree from the grammar that derives it; Run on DFA
// steps it through the DFA of the working grammar as it was compared.
//
// The window keeps copies of both grammars as they were compared, so its
// buttons answer for the comparison shown even after the working grammar
// changes.  An operand that does not parse is refused with its file and
// line, or the expression's column, and the answer shown stays as it was.
#pragma once

#include "grammar/Grammar.h"
#include "language/LanguageComparison.h"
#include "language/OperandLoader.h"
#include "winlib/Dialog.h"

class CMainDlg;

class CCompareDlg : public CDialog {
 public:
  explicit CCompareDlg(CWnd* pParent = nullptr);

  // Opens the window (or brings the open one forward) owned by `owner`.
  void Show(CMainDlg* owner);

  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnEnterKey() override { OnCompareExpression(); }
  int GetEnterButtonId() const override;
  void OnCancel() override { DestroyWindow(); }

  void OnCompareExpression();  // the typed expression
  void OnCompareFile();        // a .grammar file chosen in the file dialog
  // Compares the working grammar with the grammar file `path`; false (after
  // telling why) when either cannot be compared.
  bool CompareWithFile(const CString& path);
  void OnShowDerivation();
  void OnRunOnDfa();

 private:
  // The working grammar and its language's minimal DFA; false after telling
  // why not.
  bool ReadWorkingGrammar(COperand& operand);
  // Compares the working grammar with the operand of `source`; false, after
  // telling why, when either cannot be compared.
  bool CompareWith(const COperandSource& source);
  void ShowResult();
  void Refuse(const CString& text);
  CMainDlg* Owner() const;

  bool m_bHaveResult = false;
  CLanguageComparisonResult m_result;
  CGrammar m_first;   // the working grammar as compared
  CGrammar m_second;  // the other grammar (a file), as compared
  bool m_bSecondIsExpression = false;
  CString m_strSecondName;  // the file's name, or the expression as typed
};
