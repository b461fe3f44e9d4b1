// The NFA window: shows the nondeterministic automaton of the working grammar.
// It keeps the picture it was last drawn with and repaints it on request.
#pragma once

#include "app/res/ResourceIds.h"
#include "app/AutomatonDlg.h"

class CNfa;

class CNfaDlg : public CAutomatonDlg {
 public:
  explicit CNfaDlg(CWnd* pParent = nullptr) : CAutomatonDlg(IDD_NFA, pParent) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner
  // Set by the owner around Create when it has just built the NFA of its
  // working grammar itself: OnInitDialog then draws that one instead of
  // building the same automaton again.  Null otherwise.
  CNfa* m_pBuilt = nullptr;

  // With m_bDrawOnInit: draws the NFA of the owner's working grammar.
  bool OnInitDialog() override;
};
