// The substring run as separate records: each accepted string with its own
// text and derivation.  The program keeps its run in the compact form of
// substrings/SubstringRun.h; this form is the tests' and fuzzers' oracle, a
// plain reading of the same finds.
#pragma once

#include <cstddef>
#include <vector>

#include "derivation/DerivationSteps.h"
#include "grammar/Grammar.h"
#include "substrings/SubstringRun.h"

// One string of the run that the grammar derives.
struct CAcceptedSubstring {
  // The string as it was tested: "@" for the empty string tested first, ""
  // for an empty entered string, otherwise a piece of the entered string.
  CString m_strText;
  // The texts (CProduction::GetText) of the productions of its derivation, in
  // order: m_strSteps.size() - 1 is the index of the last step.  The texts
  // are made when asked for, from the run's shared derivation store.
  CDerivationSteps m_strSteps;

  // What the browser shows: the text, with the empty string written "@".
  CString GetDisplayText() const { return m_strText.empty() ? CString(1, EMPTY_SYMBOL) : m_strText; }
  // The number of productions in its derivation.
  int GetStepCount() const { return static_cast<int>(m_strSteps.size()); }
  // The texts of those productions, in order.
  std::vector<CString> GetStepTexts() const { return m_strSteps.Texts(); }
};

// What one run found.
struct CSubstringRun {
  std::vector<CAcceptedSubstring> m_accepted;  // in the order found
  bool m_bTruncated = false;                   // the collection stopped at the limit: more candidates exist
};

// Tests "@", then the whole of `text`, then each of its first `limit`
// candidates for a derivation from the grammar's start variable.  "@" and the
// whole text are kept whenever they are derived; a candidate is kept when it
// is derived and not yet among the kept strings.
CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit = MAX_CANDIDATES);

// The same tests on candidates already collected: `candidates` is what
// CollectCandidates gave for `text` (distinct strings, in its order).  The
// run's m_bTruncated is left false; the caller knows whether its collection
// stopped early.
CSubstringRun TestSubstrings(const CGrammar& grammar, const CString& text, const std::vector<CString>& candidates);
