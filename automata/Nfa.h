// The nondeterministic automaton built from a right-linear grammar
// (CGrammar::BuildNfa, automata/construct/GrammarToNfa.cpp).  Its members
// are defined with the layers that run them: ToDfa with the subset
// construction (automata/construct/SubsetConstruction.cpp), Draw with the
// diagrams.
#pragma once

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CDfa;
class CWnd;

class CNfa : public CAutomaton {
 public:
  CNfa() = default;
  ~CNfa() override = default;
  CNfa(const CNfa&) = default;
  CNfa(CNfa&&) noexcept = default;
  CNfa& operator=(const CNfa&) = default;
  CNfa& operator=(CNfa&&) noexcept = default;

  // The subset construction: fills the new, empty `dfa` with the
  // deterministic automaton of the sets reachable from the start state, in
  // breadth-first order of discovery, without a dead state.  Returns false,
  // and sets dfa.m_bTruncated, when it stopped because the DFA would need
  // more than MAX_DFA_STATES states (automata/Dfa.h); the DFA then holds the
  // first MAX_DFA_STATES states and the transitions found among them, and is
  // not the automaton of the grammar.
  bool ToDfa(CDfa& dfa) const;

  // Paints the automaton into the window (defined with the diagrams).
  void Draw(CWnd* pWnd);
};
