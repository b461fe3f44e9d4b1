// "Expression of the Grammar": an expression of the working grammar's
// language in a read-only field, so that it can be selected, a Copy button
// that puts it on the clipboard, and its alphabetic width (the number of
// letter occurrences).  Run modally by the main window, which fills it.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CShowExpressionDlg : public CDialog {
 public:
  explicit CShowExpressionDlg(CWnd* pParent = nullptr);

  CString m_strKind;        // the line above: what the expression is of
  CString m_strExpression;  // the expression, in the textbooks' notation
  long long m_nWidth = 0;   // its alphabetic width

  bool OnInitDialog() override;
  bool OnCommand(int id) override;

  // Copy: the whole expression onto the clipboard.
  void OnCopy();
};
