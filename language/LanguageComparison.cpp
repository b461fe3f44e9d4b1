// Equivalence and inclusion of two languages, by the route their inputs
// call for.
//
// Two DFAs (Compare, CompareMinimal, CompareGrammars) go by ProductSearch:
// each operand is minimised once, over the united alphabet, and never again
// (Compare takes a DFA that Minimize made over that alphabet as it is,
// CompareMinimal takes both as they are); union-find settles equivalence
// over n1 + n2 states, and only when they differ does the product search
// look for the least strings of each difference, over the pairs it meets.
//
// Two expressions (CompareExpressions) go by the antichain search over their
// position automata (LanguageInclusion): their DFAs may be exponentially
// larger than the expressions, while the search only keeps, per position,
// the least sets of the other automaton's positions it meets.  Its budget
// is the one the subset construction has (CLanguageLimits).
#include "language/LanguageComparison.h"

#include "language/LanguageBuilder.h"
#include "language/LanguageInclusion.h"
#include "language/LanguageMinimizer.h"
#include "language/ProductSearch.h"

CLanguageComparisonResult CLanguageComparison::Compare(const CLanguageDfa& first, const CLanguageDfa& second) {
  const CString alphabet = CLanguageDfa::UnitedAlphabet(first.m_alphabet, second.m_alphabet);
  // A minimal DFA over the united alphabet is taken as it is.
  CLanguageDfa made[2];
  const CLanguageDfa* operands[2] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    const CLanguageDfa& dfa = *operands[i];
    if (dfa.m_alphabet != alphabet || !dfa.m_bMinimal) {
      made[i] = CLanguageMinimizer::Minimize(dfa.m_alphabet == alphabet ? dfa : dfa.OverAlphabet(alphabet));
      operands[i] = &made[i];
    }
  }
  return CompareMinimal(*operands[0], *operands[1]);
}

CLanguageComparisonResult CLanguageComparison::CompareMinimal(const CLanguageDfa& first, const CLanguageDfa& second) {
  // Both must read one alphabet; otherwise compare through the united one.
  if (first.m_alphabet != second.m_alphabet) {
    return Compare(first, second);
  }
  CLanguageComparisonResult result;
  result.m_nFirstStates = first.m_nStates;
  result.m_nSecondStates = second.m_nStates;
  int pairs = 0;
  if (SameLanguageByUnion(first, second, pairs)) {
    SettleDifferences(result, nullptr, nullptr);
    result.m_nProductStates = pairs;
    return result;
  }
  SearchProduct(first, second, result);
  return result;
}

bool CLanguageComparison::CompareGrammars(const CGrammar& first, const CGrammar& second,
                                          CLanguageComparisonResult& result, CString& reason,
                                          const CLanguageLimits& limits) {
  CLanguageDfa a;
  CLanguageDfa b;
  CString why;
  if (!CLanguageBuilder::FromGrammar(first, a, why, limits)) {
    reason = "First grammar: " + why;
    return false;
  }
  if (!CLanguageBuilder::FromGrammar(second, b, why, limits)) {
    reason = "Second grammar: " + why;
    return false;
  }
  result = Compare(a, b);
  return true;
}

bool CLanguageComparison::CompareExpressions(const CExpression& first, const CExpression& second,
                                             CLanguageComparisonResult& result, CString& reason,
                                             const CLanguageLimits& limits) {
  CLanguageNfa nfas[2];
  const CExpression* expressions[2] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    CGlushkovAutomaton positions;
    if (!positions.Build(*expressions[i], reason)) {
      reason = (i == 0 ? "First expression: " : "Second expression: ") + reason;
      return false;
    }
    CLanguageNfa& nfa = nfas[i];
    nfa.m_alphabet = positions.Alphabet();
    nfa.m_nStates = positions.Positions() + 1;
    nfa.m_starts = {0};
    nfa.m_final = positions.Finals();
    nfa.m_moves = CLanguageBuilder::PositionMoves(positions);
  }
  return CLanguageInclusion::Compare(nfas[0], nfas[1], result, reason, limits);
}
