// The NFA window: shows the nondeterministic automaton of the working grammar.
// It keeps the picture it was last drawn with and repaints it on request.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CNfa;

class CNfaDlg : public CDialog {
 public:
  explicit CNfaDlg(CWnd* pParent = nullptr) : CDialog(IDD_NFA, pParent) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner
  // Set by the owner around Create when it has built the NFA that it draws
  // into the window once shown: OnInitDialog then neither builds nor draws
  // one.  Null otherwise.
  CNfa* m_pBuilt = nullptr;

  // With m_bDrawOnInit: draws the NFA of the owner's working grammar.
  bool OnInitDialog() override;
};
