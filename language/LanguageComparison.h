// Equivalence and inclusion of two languages, with the shortest string that
// tells them apart.
#pragma once

#include "expression/Expression.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"

// Which operand a string belongs to.
constexpr int SIDE_NONE = 0;    // neither: the languages are equivalent
constexpr int SIDE_FIRST = 1;   // in the first language only
constexpr int SIDE_SECOND = 2;  // in the second language only

// What a comparison found.
struct CLanguageComparisonResult {
  bool m_bEquivalent = false;
  bool m_bFirstInSecond = false;  // every string of the first is in the second
  bool m_bSecondInFirst = false;  // every string of the second is in the first
  // The shortest string in one language and not the other, the first in
  // alphabetical order among the shortest; meaningful unless equivalent.
  CString m_strCounterexample;
  int m_nSide = SIDE_NONE;  // which language holds the counterexample
  // The same for each direction of inclusion: the least string of the first
  // language missing from the second (when m_bFirstInSecond is false), and
  // the reverse.
  CString m_strFirstOnly;
  CString m_strSecondOnly;
  int m_nFirstStates = 0;    // states of the first minimal DFA over the united alphabet
  int m_nSecondStates = 0;   // the same for the second
  int m_nProductStates = 0;  // product pairs visited
};

class CLanguageComparison {
 public:
  // Compares the languages of two complete DFAs: each is taken over the
  // union of both alphabets and minimised, then their product is searched.
  static CLanguageComparisonResult Compare(const CLanguageDfa& first, const CLanguageDfa& second);
  // Compares two minimal DFAs over one alphabet (as Minimize leaves them).
  static CLanguageComparisonResult CompareMinimal(const CLanguageDfa& first, const CLanguageDfa& second);
  // Compares the languages of two grammars (right- or left-linear).  False,
  // with the reason, when either has no language automaton
  // (CLanguageBuilder::FromGrammar); the reason then names the operand.
  static bool CompareGrammars(const CGrammar& first, const CGrammar& second, CLanguageComparisonResult& result,
                              CString& reason, const CLanguageLimits& limits = CLanguageLimits());
  // Compares the languages of two expressions by an antichain search over
  // their position automata, never building their DFAs.  False, with the
  // reason, when an expression has too many positions or the search
  // exceeds `limits` (the reason names the limit met); m_nFirstStates and
  // m_nSecondStates are then the automata's states.
  static bool CompareExpressions(const CExpression& first, const CExpression& second, CLanguageComparisonResult& result,
                                 CString& reason, const CLanguageLimits& limits = CLanguageLimits());
};
