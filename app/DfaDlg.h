// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CDfaDlg : public CDialog {
 public:
  explicit CDfaDlg(CWnd* pParent = nullptr) : CDialog(IDD_DFA, pParent) {}
  bool m_bDrawOnInit = false;  // build and draw the automaton when created
};
