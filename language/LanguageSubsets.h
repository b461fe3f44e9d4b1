// The subset construction into the compact complete DFA, with no limit but
// a budget that keeps a run-away construction from exhausting memory.
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"
#include "language/LanguageDfa.h"

// How large a construction may grow before it gives up with a reason.
struct CLanguageLimits {
  int maxStates = 250000;  // DFA states (the dead state included)
  // NFA states summed over all DFA states' sets, and the table's entries
  // (states times symbols): each bound on its own
  long long maxMembers = 1 << 24;
};

class CLanguageSubsets {
 public:
  // Fills `dfa` with the complete DFA of `nfa`: `finals` per id of the
  // integer form, `symbols` the NFA's alphabet in its index order (the form
  // reads symbol index c as symbols[c]).  False, with the reason, when the
  // construction exceeds `limits`; `dfa` is then left as it was.
  static bool Construct(const CIntegerNfa& nfa, const std::vector<char>& finals, const CString& symbols,
                        const CLanguageLimits& limits, CLanguageDfa& dfa, CString& reason);
};
