// Created with m_bDrawOnInit, the NFA window draws the NFA of its owner's
// working grammar, built here, unless the owner hands over the one it draws
// into the window once shown (that drawing is the picture the window keeps).
// The hand-over spares building and drawing a large NFA twice in one command.
#include "app/automata/NfaDlg.h"

#include "app/automata/DiagramOwner.h"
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
