// Created with m_bDrawOnInit, the DFA window draws the DFA (not minimised)
// of its owner's working grammar, built here, unless the owner hands over
// the automaton, plain or minimised, that it draws into the window once shown
// (that drawing is the picture the window keeps).
#include "app/automata/DfaDlg.h"

#include "app/automata/DiagramOwner.h"
#include "automata/Dfa.h"
#include "grammar/Grammar.h"

bool CDfaDlg::OnInitDialog() {
  CAutomatonDlg::OnInitDialog();
  if (m_bDrawOnInit) {
    DrawAutomatonOnInit(*this, m_pBuilt, [](const CGrammar& grammar, CDfa& dfa) {
      // A DFA cut short at its size limit is incomplete and never drawn (the
      // owner refuses such a grammar before it creates the window).
      return grammar.BuildDfa(dfa);
    });
  }
  return true;
}
