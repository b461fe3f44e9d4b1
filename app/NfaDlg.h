// The NFA window: shows the nondeterministic automaton of the working grammar.
// It keeps the picture it was last drawn with and repaints it on request.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CNfaDlg : public CDialog {
 public:
  explicit CNfaDlg(CWnd* pParent = nullptr) : CDialog(IDD_NFA, pParent) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner

  // With m_bDrawOnInit: builds the NFA of the owner's working grammar and
  // draws it.
  bool OnInitDialog() override;
};
