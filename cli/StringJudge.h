// Whether a grammar derives a string, answered many times over.
//
// A right-linear grammar (or one whose productions have no variable on their
// right side) is asked through its DFA, built once (CGrammar::BuildDfa): each
// string then costs one step per character.  A left-linear grammar, one
// without a start variable and one whose DFA would need more than
// MAX_DFA_STATES states are asked through the derivation search
// (CGrammar::Derives), which costs O(P * n) for a string of n characters and
// P productions.  Both give the same answer for every string (the tests
// check it on every string up to a length), so which one is used is a matter
// of speed only.  A character that is no terminal of the grammar makes the
// string rejected.
#pragma once

#include <vector>

#include "automata/run/RunAutomaton.h"
#include "grammar/Grammar.h"

class CStringJudge {
 public:
  enum Engine { Automatic, Dfa, Derivation };

  // Keeps a copy of `grammar`.  `engine` forces one way (Dfa only where the
  // grammar allows it: otherwise the derivation search is used anyway).
  explicit CStringJudge(const CGrammar& grammar, Engine engine = Automatic);

  bool Accepts(const CString& text) const;
  // The engine in use.
  Engine GetEngine() const { return m_engine; }

 private:
  CGrammar m_grammar;
  bool m_bTerminal[256] = {};  // by character: a terminal of the grammar
  Engine m_engine = Derivation;
  CRunAutomaton m_dfa;  // when m_engine is Dfa
  // The DFA's moves as a table: m_next[state * 256 + character], -1 for none.
  std::vector<int> m_next;
};
