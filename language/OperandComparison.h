// The one comparison of two operands' languages, for orvex-cli compare and
// the Compare With window: each operand's minimal DFA is made once, by the
// operand loader, and compared as it is, so a key compared with 300 answers
// is minimised once, not 300 times.
#pragma once

#include "language/LanguageComparison.h"
#include "language/LanguageDfa.h"

// Compares the languages of two minimal complete DFAs (over any two
// alphabets): each is taken over the united alphabet, which keeps it
// minimal (CLanguageDfa::OverAlphabet), then their product is searched
// (CLanguageComparison::CompareMinimal).  Cost O((n1 + n2) k) besides the
// product search.
CLanguageComparisonResult CompareMinimalLanguages(const CLanguageDfa& first, const CLanguageDfa& second);
