// Created with m_bDrawOnInit, the NFA window draws the NFA of its owner's
// working grammar: the one the owner has just built, when it hands it over,
// or else one built here.  The owner then draws its automaton (the same
// picture) once the window is shown, and that is the picture the window
// keeps.  The hand-over spares building a large NFA twice in one command.
#include "app/NfaDlg.h"

#include "app/DiagramOwner.h"
#include "automata/Nfa.h"

bool CNfaDlg::OnInitDialog() {
  CAutomatonDlg::OnInitDialog();
  if (m_bDrawOnInit) {
    DrawAutomatonOnInit(*this, m_pBuilt, [](const CGrammar& grammar, CNfa& nfa) {
      grammar.BuildNfa(nfa);
      return true;
    });
  }
  return true;
}
