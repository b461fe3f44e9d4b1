// "New from Expression": one wide field for a regular expression in the
// textbooks' notation.  OK reads the expression and builds the right-linear
// grammar of its minimal DFA; a refusal (an expression that does not parse,
// or a language too large for a grammar) is told in a message, the field
// keeps its text with the cursor at the column named, and the dialog stays
// open.  Run modally by the main window, which takes the grammar over.
#pragma once

#include <functional>

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CNewExpressionDlg : public CDialog {
 public:
  explicit CNewExpressionDlg(CWnd* pParent = nullptr);

  CString m_strExpression;  // the field's text: shown at the start, read at OK
  CGrammar m_grammar;       // after OK: the grammar of the expression
  // Asked once the grammar is built, before the dialog closes: false keeps
  // the dialog open with its text (the main window's unsaved-changes
  // question answered Cancel).  None: the dialog closes at once.
  std::function<bool()> m_confirm;

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // Gives the field the keyboard with the cursor before character `column`
  // (1-based, in characters as the parser counts them).
  void PutCursorAtColumn(int column);
};
