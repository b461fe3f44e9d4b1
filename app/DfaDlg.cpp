// Created with m_bDrawOnInit, the DFA window draws the DFA (not minimised)
// of its owner's working grammar: the one the owner has just built, when it
// hands it over, or else one built here.  The owner then draws its own
// automaton, plain or minimised, once the window is shown, and that is the
// picture the window keeps.
#include "app/DfaDlg.h"

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

bool CDfaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CMainDlg* owner = DiagramOwner(*this);
  if (!m_bDrawOnInit || (owner == nullptr && m_pBuilt == nullptr)) {
    return true;
  }
  if (m_pBuilt != nullptr) {
    m_pBuilt->Draw(this);
    return true;
  }
  CNfa nfa;
  owner->m_grammar.BuildNfa(nfa);
  CDfa dfa;
  // A DFA cut short at its size limit is incomplete and never drawn (the
  // owner refuses such a grammar before it creates the window).
  if (nfa.ToDfa(dfa)) {
    dfa.Draw(this);
  }
  return true;
}
