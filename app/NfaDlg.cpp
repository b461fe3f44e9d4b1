// Created with m_bDrawOnInit, the NFA window draws the NFA of its owner's
// working grammar: the one the owner has just built, when it hands it over,
// or else one built here.  The owner then draws its automaton (the same
// picture) once the window is shown, and that is the picture the window
// keeps.  The hand-over spares building a large NFA twice in one command.
#include "app/NfaDlg.h"

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "automata/Nfa.h"

bool CNfaDlg::OnInitDialog() {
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
  nfa.Draw(this);
  return true;
}
