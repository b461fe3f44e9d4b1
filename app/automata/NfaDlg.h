// The NFA window: shows the nondeterministic automaton of the working grammar.
// It keeps the picture it was last drawn with and repaints it on request.
#pragma once

#include "app/automata/AutomatonDlg.h"
#include "app/res/ResourceIds.h"

class CNfa;

class CNfaDlg : public CAutomatonDlg {
 public:
  explicit CNfaDlg(CWnd* pParent = nullptr) : CAutomatonDlg(IDD_NFA, pParent, NfaDiagramScheme()) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner
  // Set by the owner around Create when it has built the NFA that it draws
  // into the window once shown: OnInitDialog then neither builds nor draws
  // one.  Null otherwise.
  CNfa* m_pBuilt = nullptr;

  // With m_bDrawOnInit: draws the NFA of the owner's working grammar.
  bool OnInitDialog() override;
};
