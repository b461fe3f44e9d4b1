// Whether a grammar derives a string, answered many times over: the one
// judge of orvex-cli run and the Multiple Run window, so both give the same
// answer for every grammar, within the same limits.
//
// A right- or left-linear grammar is asked through the complete DFA of its
// language (CLanguageBuilder::FromGrammar, without the display limit): each
// string then costs one table look-up per character, and a run stops at the
// first state from which no final state can be reached
// (CLanguageDfa::CanReachFinal).  A grammar whose automaton exceeds the
// language limits, or of no known linearity, is asked through the
// derivation search (CGrammar::Derives, O(P * n) for a string of n
// characters and P productions).  Both give the same answer for every
// string (the tests check it on every string up to a length), so which one
// is used is a matter of speed only.  A grammar without a start variable or
// productions derives nothing; a character that is no terminal of the
// grammar makes the string rejected.
#pragma once

#include <vector>

#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"

// The answer for one string.
struct CJudgement {
  bool m_bAccepted = false;
  // The symbols read before the answer was known: the whole length for an
  // accepted string, fewer for one rejected early (a symbol the grammar
  // does not know, or a state from which nothing is accepted any more).
  int m_nSteps = 0;
};

class CStringJudge {
 public:
  enum Engine { Automatic, Dfa, Derivation };

  // Keeps a copy of `grammar`.  `engine` forces one way (Dfa only where the
  // grammar allows it: otherwise the derivation search is used anyway).
  explicit CStringJudge(const CGrammar& grammar, Engine engine = Automatic,
                        const CLanguageLimits& limits = CLanguageLimits());

  CJudgement Judge(const CString& text) const;
  bool Accepts(const CString& text) const { return Judge(text).m_bAccepted; }
  // The engine in use.
  Engine GetEngine() const { return m_engine; }

 private:
  CGrammar m_grammar;
  bool m_bTerminal[256] = {};  // by character: a terminal of the grammar
  Engine m_engine = Derivation;
  CLanguageDfa m_dfa;                                     // when m_engine is Dfa
  std::vector<int> m_symbol = std::vector<int>(256, -1);  // by character: its index in m_dfa's alphabet
  std::vector<char> m_live;                               // per state of m_dfa: a final state can be reached
};
