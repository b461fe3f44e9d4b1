// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CSubstringsDlg : public CDialog {
 public:
  explicit CSubstringsDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRINGS, pParent) {}
  
};
