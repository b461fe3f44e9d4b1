// An automaton that was minimal over its own alphabet stays minimal over a
// larger one: its states were told apart by strings over its own alphabet,
// and the dead state the new symbols lead to is an existing one or differs
// from every state that can still accept (CLanguageDfa::OverAlphabet).  So
// nothing is minimised here.
#include "language/OperandComparison.h"

#include <cassert>

CLanguageComparisonResult CompareMinimalLanguages(const CLanguageDfa& first, const CLanguageDfa& second) {
  // Breadth-first product search (Moore 1956), O(n1 n2 k) at most, n1 = n2 pairs when equivalent.
  if (first.m_alphabet == second.m_alphabet) return CLanguageComparison::CompareMinimal(first, second);
  const CString alphabet = CLanguageDfa::UnitedAlphabet(first.m_alphabet, second.m_alphabet);
  const CLanguageDfa a = first.OverAlphabet(alphabet);
  const CLanguageDfa b = second.OverAlphabet(alphabet);
  // Minimal stays minimal: at most the one dead state is added to each.
  assert(a.m_nStates <= first.m_nStates + 1 && b.m_nStates <= second.m_nStates + 1);
  return CLanguageComparison::CompareMinimal(a, b);
}
