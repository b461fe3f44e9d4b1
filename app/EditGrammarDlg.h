// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CEditGrammarDlg : public CDialog {
 public:
  explicit CEditGrammarDlg(CWnd* pParent = nullptr) : CDialog(IDD_EDIT_GRAMMAR, pParent) {}
  CGrammar m_grammar;  // the copy being edited
};
