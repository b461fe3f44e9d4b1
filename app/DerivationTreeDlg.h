// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CDerivationTreeDlg : public CDialog {
 public:
  explicit CDerivationTreeDlg(CWnd* pParent = nullptr) : CDialog(IDD_DERIVATION_TREE, pParent) {}
  
};
