// The comparison of two complete DFAs over one alphabet without a table the
// size of their product: equivalence by union-find, the least strings of
// each difference by a breadth-first search over the pairs actually met.
#pragma once

#include "language/LanguageComparison.h"

// Whether the two DFAs (complete, over one alphabet, minimal or not) accept
// the same language; `pairs` is set to the number of pairs merged.
bool SameLanguageByUnion(const CLanguageDfa& first, const CLanguageDfa& second, int& pairs);

// Fills the verdicts and the least strings of each difference, searching the
// product of the two DFAs (complete, over one alphabet) breadth-first.
void SearchProduct(const CLanguageDfa& first, const CLanguageDfa& second, CLanguageComparisonResult& result);

// Sets the verdicts from the least string of each difference (nullptr when
// that difference is empty): the counterexample is the lesser of the two in
// shortlex order.
void SettleDifferences(CLanguageComparisonResult& result, const CString* firstOnly, const CString* secondOnly);
