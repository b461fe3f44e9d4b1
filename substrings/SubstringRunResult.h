// One run of String > Substrings Accepted as the windows share it: the string
// searched, its candidates, the accepted strings and their derivations, made
// once by RunSubstringSearch and never changed afterwards.  The main window,
// the browser, its list and the derivation tree window each hold the same
// object through std::shared_ptr<const CSubstringRunResult>, so no window
// writes another's fields, and the run's memory goes when the last of them
// lets go.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "candidates/Candidates.h"
#include "candidates/TextList.h"
#include "derivation/DerivationList.h"
#include "grammar/Grammar.h"
#include "grammar/Types.h"

class CSubstringRunResult {
 public:
  // A run made of its parts (records made by hand); the counts and last
  // steps are read off the lists.
  CSubstringRunResult(CString text, CTextList candidates, bool truncated, CTextList accepted,
                      CDerivationList derivations);
  CSubstringRunResult(const CSubstringRunResult&) = delete;
  CSubstringRunResult& operator=(const CSubstringRunResult&) = delete;

  const CString m_strString;        // the string searched
  const int m_nSubstrings;          // candidates in m_strSubstrings
  const CTextList m_strSubstrings;  // candidate substrings of m_strString, in the order of discovery
  const bool m_bTruncated;          // the collection stopped at its limit (MAX_CANDIDATES)
  const int m_nAccepted;            // accepted strings in m_strAccepted
  const CTextList m_strAccepted;    // in the order found, the empty string as "@"
  // For accepted string n, the index of the last production of its
  // derivation: m_strSteps[n].size() - 1.
  const std::vector<int> m_nLastStep;
  // For accepted string n, the texts of its derivation's productions (such as
  // "S->aA"), in order, however many there are; made from the run's
  // derivation store when read.
  const CDerivationList m_strSteps;
};

// Collects the candidates of `text` (at most `limit`, CollectCandidateList),
// tests "@", the whole of `text` and each candidate for a derivation from the
// grammar's start variable (TestCandidateList), and keeps what is found.
std::shared_ptr<const CSubstringRunResult> RunSubstringSearch(const CGrammar& grammar, const CString& text,
                                                              std::size_t limit = MAX_CANDIDATES);
