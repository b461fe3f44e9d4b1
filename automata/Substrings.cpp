// The accepted-substrings run: which of "@", the entered string and its
// candidates (collected by CollectCandidates) the grammar derives, each with
// the production texts of its first derivation.
//
// "@" and the whole string are kept whenever they are derived, without
// looking at what is kept already, so an empty entered string whose grammar
// derives the empty string is kept twice, once as "@" and once as itself.  A
// candidate is kept only when it is not kept already; a one-character string
// is therefore kept once, as the whole string.  The candidates are collected
// first; each test is the polynomial search of CGrammar::Derives, run by one
// CDerivationSearch that keeps its working storage from one string to the next
// and remembers which candidates each variable fails to derive, so that the
// search for a candidate mostly stops one step deep, at its tail or head.
// The run costs the collection plus about one search step per candidate.

#include "automata/Substrings.h"

#include <algorithm>

#include "automata/CandidateIndex.h"
#include "automata/DerivationSearch.h"

namespace {

// Appends `text` with the derivation just found to the run.
void Record(const CGrammar& grammar, const CString& text, int depth, const std::vector<int>& path,
            CSubstringRun& run) {
  CAcceptedSubstring accepted;
  accepted.m_strText = text;
  for (int k = 0; k <= depth; ++k) {
    accepted.m_strSteps.push_back(grammar.GetProduction(path[static_cast<std::size_t>(k)]));
  }
  run.m_accepted.push_back(std::move(accepted));
}

// Tests "@", the whole text and the candidates, appending what is derived to
// `run`; `index` is an index over `candidates`.
void TestInto(const CGrammar& grammar, const CString& text, const std::vector<CString>& candidates,
              const CCandidateIndex& index, CSubstringRun& run) {
  CDerivationSearch search(grammar);
  search.ShareFailures(index, candidates.size());
  const char start = grammar.GetStart();
  std::vector<int> path;
  const CString empty(1, EMPTY_SYMBOL);
  for (const CString* whole : {&empty, &text}) {
    int depth = 0;
    if (search.DeriveFrom(*whole, depth, path, start)) {
      Record(grammar, *whole, depth, path, run);
    }
  }
  // A candidate is kept only when it is not kept already.  The list holds
  // each string once, so only "@" and the whole string, kept before the
  // candidates, need comparing.
  const auto wholes = run.m_accepted.size();
  for (const CString& candidate : candidates) {
    int depth = 0;
    const auto first = run.m_accepted.begin();
    const bool kept = std::any_of(first, first + static_cast<std::ptrdiff_t>(wholes),
                                  [&](const CAcceptedSubstring& a) { return a.m_strText == candidate; });
    if (!kept && search.DeriveFrom(candidate, depth, path, start)) {
      Record(grammar, candidate, depth, path, run);
    }
  }
}

}  // namespace

CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit) {
  CSubstringRun run;
  std::vector<CString> candidates;
  CCandidateIndex index(candidates);
  run.m_bTruncated = CollectCandidatesInto(text, limit, candidates, index);
  TestInto(grammar, text, candidates, index, run);
  return run;
}

CSubstringRun TestSubstrings(const CGrammar& grammar, const CString& text,
                             const std::vector<CString>& candidates) {
  CSubstringRun run;
  const CCandidateIndex index(candidates);
  TestInto(grammar, text, candidates, index, run);
  return run;
}
