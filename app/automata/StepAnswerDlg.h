// "Your Answer": practice mode's question and one field for the NFA set the
// current step reaches.  Run modally by the DFA window; OK hands the text to
// the window, which judges it (a text that does not parse is judged too, and
// gets its hint there), Cancel leaves everything as it was.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CStepAnswerDlg : public CDialog {
 public:
  explicit CStepAnswerDlg(CWnd* pParent = nullptr) : CDialog(IDD_STEPS_ANSWER, pParent) {}

  CString m_strQuestion;  // shown above the field
  CString m_strAnswer;    // the field's text: shown at the start, read at OK

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
