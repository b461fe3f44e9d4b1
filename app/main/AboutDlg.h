// The About box: the program's name and version, its icon and OK.  Its OK
// button carries the standard OK id, so the dialog's default handling
// closes it; it has no fields and no handlers of its own.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* pParent = nullptr) : CDialog(IDD_ABOUTBOX, pParent) {}
};
