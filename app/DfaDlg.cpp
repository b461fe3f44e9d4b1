// Created with m_bDrawOnInit, the DFA window builds the DFA (not minimised)
// of its owner's working grammar and draws it.  The owner then draws the
// automaton it built itself, plain or minimised, and that is the picture the
// window keeps.
#include "app/DfaDlg.h"

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

bool CDfaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CMainDlg* owner = DiagramOwner(*this);
  if (!m_bDrawOnInit || owner == nullptr) {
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
