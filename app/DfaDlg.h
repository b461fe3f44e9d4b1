// The DFA window: shows the deterministic automaton of the working grammar,
// plain or minimised.  It keeps the picture it was last drawn with and
// repaints it on request.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CDfaDlg : public CDialog {
 public:
  explicit CDfaDlg(CWnd* pParent = nullptr) : CDialog(IDD_DFA, pParent) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner

  // With m_bDrawOnInit: builds the NFA of the owner's working grammar, its
  // DFA (not minimised), and draws the DFA.
  bool OnInitDialog() override;
};
