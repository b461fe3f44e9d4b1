// The compact complete DFA of a grammar (right- or left-linear) or of a DFA
// record, with no limit on its size but a budget against run-away growth.
#pragma once

#include "automata/Dfa.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"

class CLanguageBuilder {
 public:
  // The DFA of the language the grammar derives from its start variable.
  // False, with the reason and `dfa` unchanged, for a grammar without a
  // start variable, of no known linearity, or whose automaton exceeds
  // `limits`.
  static bool FromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                          const CLanguageLimits& limits = CLanguageLimits());
  // The DFA of a DFA record: its alphabet, start, final flags and
  // transitions; a missing transition leads to a dead state.  False, with the
  // reason, for a record the subset construction cut short, or one that
  // exceeds `limits` (a record with several targets per move is read as an
  // NFA).
  static bool FromDfa(const CDfa& record, CLanguageDfa& dfa, CString& reason,
                      const CLanguageLimits& limits = CLanguageLimits());
  // FromGrammar followed by minimisation.
  static bool MinimalFromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                                 const CLanguageLimits& limits = CLanguageLimits());
};
