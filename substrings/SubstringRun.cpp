// The accepted-substrings run: which of "@", the entered string and its
// candidates (collected by CollectCandidates) the grammar derives, each with
// its first derivation.
//
// "@" and the whole string are kept whenever they are derived.  An empty
// entered string is the empty string, "@" already: it is one string and is
// kept once.  A candidate is kept only when it is not kept already; a
// one-character string is therefore kept once, as the whole string.  The candidates are collected
// first; each test is the search of CGrammar::Derives, run by one
// CDerivationSearch that remembers, for every string it met, which variables
// derive it and by which first step, so that the search for a candidate
// mostly stops one step deep, at its tail or head.  The derivations stay in
// that memo, each step linked to its rest's, and every record refers to it:
// production texts are made only when the browser or the tree asks.  The run
// costs the collection plus about one search step per candidate.
//
// The run keeps every text once: the candidates in one arena, the accepted
// strings as numbers in it, each derivation as the number of its first entry
// in the store.  A run of a hundred thousand candidates of 150 characters
// then holds 15 MB of characters and about 30 bytes per candidate beside
// them, where separate strings held the characters twice with 50 bytes of
// string and allocation per copy.  The candidates of the entered text hold
// only its characters, so when the text holds only terminals no candidate
// needs looking at for characters that are not.

#include "substrings/SubstringRun.h"

#include <algorithm>

#include "candidates/CandidateIndex.h"
#include "derivation/DerivationSearch.h"

CSubstringFinds FindDerivedSubstrings(const CGrammar& grammar, const CString& text, CTextList& candidates,
                                      bool ofText) {
  const CTextArena& arena = candidates.Arena();
  CCandidateIndex& index = candidates.KeepIndex();
  CDerivationSearch search(grammar);
  const char start = grammar.GetStart();
  // The links serve this one search, which takes them over.
  search.ShareResults(arena, index, ofText && search.HasOnlyTerminals(text), std::move(index.m_links));
  index.m_links = CCandidateLinks();
  CSubstringFinds all;
  all.m_variable = search.VariableIndex(start);
  const CString empty(1, EMPTY_SYMBOL);
  std::int64_t piece = -1;
  if (search.DeriveText(empty, start, piece)) {
    all.m_found.push_back({CSubstringFind::kEmpty, piece});
  }
  // An empty text is the "@" just tested.
  const bool wholeFound = !text.empty() && search.DeriveText(text, start, piece);
  if (wholeFound) {
    all.m_found.push_back({CSubstringFind::kWhole, piece});
  }
  // A candidate is kept only when it is not kept already.  The list holds
  // each string once, so only "@" and the whole string, kept before the
  // candidates, need comparing.
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const std::string_view candidate = candidates.View(c);
    if ((!all.m_found.empty() && all.m_found[0].m_text == CSubstringFind::kEmpty && candidate == empty) ||
        (wholeFound && candidate == text)) {
      continue;
    }
    if (search.DeriveListed(candidates.Number(c), start, piece)) {
      all.m_found.push_back({static_cast<std::int64_t>(candidates.Number(c)), piece});
    }
  }
  all.m_store = search.TakeStore();
  return all;
}

CSubstringTable TestCandidateList(const CGrammar& grammar, const CString& text, CTextList& candidates) {
  const CSubstringFinds all = FindDerivedSubstrings(grammar, text, candidates, true);
  CSubstringTable table;
  table.m_accepted = CTextList::SharingTextsOf(candidates);
  table.m_accepted.Reserve(all.m_found.size());
  std::vector<std::int64_t> pieces;
  pieces.reserve(all.m_found.size());
  for (const CSubstringFind& f : all.m_found) {
    if (f.m_text >= 0) {
      table.m_accepted.PushNumber(static_cast<std::uint32_t>(f.m_text));
    } else {
      table.m_accepted.push_back(f.m_text == CSubstringFind::kWhole && !text.empty() ? std::string_view(text) : "@");
    }
    pieces.push_back(f.m_piece);
  }
  table.m_derivations = CDerivationList(all.m_store, all.m_variable, std::move(pieces));
  return table;
}
