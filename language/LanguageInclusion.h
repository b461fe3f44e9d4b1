// Equivalence and inclusion of two NFAs without determinising them: an
// antichain search over pairs (state of one NFA, set of states of the
// other), with the same shortest, alphabetically first counterexamples as
// the comparison of minimal DFAs.
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"
#include "language/LanguageComparison.h"

// An NFA without empty moves, as the search reads it.
struct CLanguageNfa {
  CString m_alphabet;  // its symbols, distinct, in any order; a move reads the symbol at its index
  int m_nStates = 0;   // states 0 .. m_nStates - 1
  std::vector<int> m_starts;
  std::vector<char> m_final;  // per state
  std::vector<CIntegerNfa::NumberedMove> m_moves;
};

class CLanguageInclusion {
 public:
  // Compares the languages of two NFAs over the union of their alphabets:
  // the verdicts and the least strings of each difference, as
  // CLanguageComparison gives them (m_nFirstStates and m_nSecondStates are
  // the NFAs' states, m_nProductStates the pairs kept).  False, with the
  // reason naming the limit met, when the search needs more pairs than
  // limits.maxStates or more set entries than limits.maxMembers; `result`
  // is then left as it was.
  static bool Compare(const CLanguageNfa& first, const CLanguageNfa& second, CLanguageComparisonResult& result,
                      CString& reason, const CLanguageLimits& limits = CLanguageLimits());
};
