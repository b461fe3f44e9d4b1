// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CNewGrammarDlg : public CDialog {
 public:
  explicit CNewGrammarDlg(CWnd* pParent = nullptr) : CDialog(IDD_NEW_GRAMMAR, pParent) {}
  CGrammar m_grammar;  // the grammar being entered
};
