// The accepted-substrings run: which of "@", the entered string and its
// candidates (collected by CollectCandidates) the grammar derives, each with
// its first derivation.
//
// "@" and the whole string are kept whenever they are derived, without
// looking at what is kept already, so an empty entered string whose grammar
// derives the empty string is kept twice, once as "@" and once as itself.  A
// candidate is kept only when it is not kept already; a one-character string
// is therefore kept once, as the whole string.  The candidates are collected
// first; each test is the search of CGrammar::Derives, run by one
// CDerivationSearch that remembers, for every string it met, which variables
// derive it and by which first step, so that the search for a candidate
// mostly stops one step deep, at its tail or head.  The derivations stay in
// that memo, each step linked to its rest's, and every record refers to it:
// production texts are made only when the browser or the tree asks.  The run
// costs the collection plus about one search step per candidate.

#include "automata/Substrings.h"

#include <algorithm>

#include "automata/CandidateIndex.h"
#include "automata/DerivationSearch.h"

namespace {

// Tests "@", the whole text and the candidates, appending what is derived to
// `run`; `index` is an index over `candidates`.  The derivations stay in the
// search's store, which the records share.
void TestInto(const CGrammar& grammar, const CString& text, const std::vector<CString>& candidates,
              const CCandidateIndex& index, CSubstringRun& run) {
  CDerivationSearch search(grammar);
  search.ShareResults(candidates, index);
  const char start = grammar.GetStart();
  const int variable = search.VariableIndex(start);
  // Accepted strings as (text or candidate position, piece), made into
  // records once the store is complete.
  struct Found {
    const CString* text;
    std::int64_t piece;
  };
  std::vector<Found> found;
  const CString empty(1, EMPTY_SYMBOL);
  for (const CString* whole : {&empty, &text}) {
    std::int64_t piece = -1;
    if (search.DeriveText(*whole, start, piece)) {
      found.push_back({whole, piece});
    }
  }
  // A candidate is kept only when it is not kept already.  The list holds
  // each string once, so only "@" and the whole string, kept before the
  // candidates, need comparing.
  const std::size_t wholes = found.size();
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const CString& candidate = candidates[c];
    const bool kept = std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(wholes),
                                  [&](const Found& f) { return *f.text == candidate; });
    std::int64_t piece = -1;
    if (!kept && search.DeriveListed(c, start, piece)) {
      found.push_back({&candidate, piece});
    }
  }
  const std::shared_ptr<const CDerivationStore> store = search.TakeStore();
  run.m_accepted.reserve(found.size());
  for (const Found& f : found) {
    CAcceptedSubstring accepted;
    accepted.m_strText = *f.text;
    accepted.m_strSteps = CDerivationSteps(store, f.piece, variable);
    run.m_accepted.push_back(std::move(accepted));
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
