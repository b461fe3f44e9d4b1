// The accepted-substrings run: which of "@", the entered string and its
// candidates (collected by CollectCandidates) the grammar derives, each with
// the production texts of its first derivation.
//
// "@" and the whole string are kept whenever they are derived, without
// looking at what is kept already, so an empty entered string whose grammar
// derives the empty string is kept twice, once as "@" and once as itself.  A
// candidate is kept only when it is not kept already; a one-character string
// is therefore kept once, as the whole string.  Each test is the polynomial
// search of CGrammar::Derives, run by one CDerivationSearch that keeps its
// working storage from one string to the next; the kept strings are looked up in a hash set,
// so the run costs the candidate collection plus one search per candidate.

#include "automata/Substrings.h"

#include "automata/DerivationSearch.h"

#include <unordered_set>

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

}  // namespace

CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit) {
  CSubstringRun run;
  CDerivationSearch search(grammar);
  const char start = grammar.GetStart();
  std::vector<int> path;
  const CString empty(1, EMPTY_SYMBOL);
  for (const CString* whole : {&empty, &text}) {
    int depth = 0;
    if (search.DeriveFrom(*whole, depth, path, start)) {
      Record(grammar, *whole, depth, path, run);
    }
  }
  const std::vector<CString> candidates = CollectCandidates(text, limit, &run.m_bTruncated);
  std::unordered_set<CString> accepted;
  for (const CAcceptedSubstring& a : run.m_accepted) {
    accepted.insert(a.m_strText);
  }
  for (const CString& candidate : candidates) {
    int depth = 0;
    if (accepted.count(candidate) == 0 && search.DeriveFrom(candidate, depth, path, start)) {
      Record(grammar, candidate, depth, path, run);
      accepted.insert(candidate);
    }
  }
  return run;
}
