// The minimal complete DFA of a language, in a canonical numbering.
#pragma once

#include "language/LanguageDfa.h"

class CLanguageMinimizer {
 public:
  // The minimal complete DFA accepting what `dfa` accepts, over the same
  // alphabet.  Its states are numbered in breadth-first order from the start
  // (symbols in alphabet order), so two automata of one language over one
  // alphabet give equal results, member for member.
  static CLanguageDfa Minimize(const CLanguageDfa& dfa);
};
