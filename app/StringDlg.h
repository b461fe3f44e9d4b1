// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CStringDlg : public CDialog {
 public:
  explicit CStringDlg(CWnd* pParent = nullptr) : CDialog(IDD_STRING, pParent) {}
  bool m_bAccepted = false;  // a string has passed the check
  CString m_strInput;  // the string as last read
};
