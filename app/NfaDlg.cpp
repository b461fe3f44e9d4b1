// Created with m_bDrawOnInit, the NFA window builds the NFA of its owner's
// working grammar and draws it.  The owner then draws the automaton it built
// itself (the same picture), and that is the picture the window keeps.
#include "app/NfaDlg.h"

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "automata/Nfa.h"

bool CNfaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CMainDlg* owner = DiagramOwner(*this);
  if (!m_bDrawOnInit || owner == nullptr) {
    return true;
  }
  CNfa nfa;
  owner->m_grammar.BuildNfa(nfa);
  nfa.Draw(this);
  return true;
}
