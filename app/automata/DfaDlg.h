// The DFA window: shows the deterministic automaton of the working grammar,
// plain or minimised.  It keeps the picture it was last drawn with and
// repaints it on request.
#pragma once

#include "app/automata/AutomatonDlg.h"
#include "app/res/ResourceIds.h"

class CDfa;

class CDfaDlg : public CAutomatonDlg {
 public:
  explicit CDfaDlg(CWnd* pParent = nullptr) : CAutomatonDlg(IDD_DFA, pParent, DfaDiagramScheme()) {}

  bool m_bDrawOnInit = false;  // build and draw the automaton when created; set by the owner
  // Set by the owner around Create when it has built the DFA (plain or
  // minimised) that it draws into the window once shown: OnInitDialog then
  // neither builds nor draws one.  Null otherwise.
  CDfa* m_pBuilt = nullptr;
  // The DFA shown is the minimised one (DFA > Minimize); set by the owner,
  // which builds the same kind again when the grammar changes.
  bool m_bMinimized = false;

  // With m_bDrawOnInit: draws the DFA (not minimised) of the owner's
  // working grammar.
  bool OnInitDialog() override;

  // Minimisation by table filling for the minimised DFA, else the subset
  // construction.
  CDiagramSteps::Kind GetStepKind() const override {
    return m_bMinimized ? CDiagramSteps::KIND_FILLING : CDiagramSteps::KIND_SUBSET;
  }
};
