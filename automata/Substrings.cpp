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
//
// The compact run, which the command uses, keeps every text once: the
// candidates in one arena, the accepted strings as numbers in it, each
// derivation as the number of its first entry in the store.  A run of a
// hundred thousand candidates of 150 characters then holds 15 MB of
// characters and about 30 bytes per candidate beside them, where separate
// strings held the characters twice with 50 bytes of string and allocation
// per copy.  The candidates of the entered text hold only its characters, so
// when the text holds only terminals no candidate needs looking at for
// characters that are not.

#include "automata/Substrings.h"

#include <algorithm>

#include "automata/CandidateIndex.h"
#include "automata/DerivationSearch.h"

namespace {

// What was derived: "@" (kEmpty), the whole text (kWhole) or a candidate's
// arena number, with the piece its derivation starts at in the store.
struct CFound {
  static constexpr std::int64_t kEmpty = -1;
  static constexpr std::int64_t kWhole = -2;
  std::int64_t text;
  std::int64_t piece;
};

// What TestInto found, and the store its derivations are in.
struct CFoundAll {
  std::vector<CFound> found;
  std::shared_ptr<const CDerivationStore> store;
  int variable = -1;
};

// Tests "@", the whole text and the candidates (all of them pieces of `text`
// when `ofText`), returning what is derived.  The derivations stay in the
// search's store, which the records share.
CFoundAll TestInto(const CGrammar& grammar, const CString& text, CTextList& candidates, bool ofText) {
  const CTextArena& arena = candidates.Arena();
  CCandidateIndex& index = candidates.KeepIndex();
  CDerivationSearch search(grammar);
  const char start = grammar.GetStart();
  // The links serve this one search, which takes them over.
  search.ShareResults(arena, index, ofText && search.HasOnlyTerminals(text), std::move(index.m_links));
  index.m_links = CCandidateLinks();
  CFoundAll all;
  all.variable = search.VariableIndex(start);
  const CString empty(1, EMPTY_SYMBOL);
  std::int64_t piece = -1;
  if (search.DeriveText(empty, start, piece)) {
    all.found.push_back({CFound::kEmpty, piece});
  }
  const bool wholeFound = search.DeriveText(text, start, piece);
  if (wholeFound) {
    all.found.push_back({CFound::kWhole, piece});
  }
  // A candidate is kept only when it is not kept already.  The list holds
  // each string once, so only "@" and the whole string, kept before the
  // candidates, need comparing.
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const std::string_view candidate = candidates.View(c);
    if ((!all.found.empty() && all.found[0].text == CFound::kEmpty && candidate == empty) ||
        (wholeFound && candidate == text)) {
      continue;
    }
    if (search.DeriveListed(candidates.Number(c), start, piece)) {
      all.found.push_back({static_cast<std::int64_t>(candidates.Number(c)), piece});
    }
  }
  all.store = search.TakeStore();
  return all;
}

CSubstringRun Materialise(const CString& text, const CTextList& candidates, const CFoundAll& all) {
  CSubstringRun run;
  run.m_accepted.reserve(all.found.size());
  for (const CFound& f : all.found) {
    CAcceptedSubstring accepted;
    accepted.m_strText = f.text == CFound::kEmpty  ? CString(1, EMPTY_SYMBOL)
                         : f.text == CFound::kWhole ? text
                                                    : CString(candidates.Arena()[static_cast<std::size_t>(f.text)]);
    accepted.m_strSteps = CDerivationSteps(all.store, f.piece, all.variable);
    run.m_accepted.push_back(std::move(accepted));
  }
  return run;
}

}  // namespace

CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit) {
  bool truncated = false;
  CTextList candidates = CollectCandidateList(text, limit, &truncated);
  CSubstringRun run = Materialise(text, candidates, TestInto(grammar, text, candidates, true));
  run.m_bTruncated = truncated;
  return run;
}

CSubstringRun TestSubstrings(const CGrammar& grammar, const CString& text,
                             const std::vector<CString>& candidates) {
  CTextList list(candidates);
  return Materialise(text, list, TestInto(grammar, text, list, false));
}

CTextList CollectCandidateList(const CString& text, std::size_t limit, bool* truncated) {
  CTextList list;
  const bool cut = CollectCandidatesInto(text, limit, list.Arena(), list.KeepIndex());
  list.ListAllTexts();
  if (truncated != nullptr) {
    *truncated = cut;
  }
  return list;
}

CSubstringTable TestCandidateList(const CGrammar& grammar, const CString& text, CTextList& candidates) {
  const CFoundAll all = TestInto(grammar, text, candidates, true);
  CSubstringTable table;
  table.m_accepted = CTextList::SharingTextsOf(candidates);
  table.m_accepted.Reserve(all.found.size());
  std::vector<std::int64_t> pieces;
  pieces.reserve(all.found.size());
  for (const CFound& f : all.found) {
    if (f.text >= 0) {
      table.m_accepted.PushNumber(static_cast<std::uint32_t>(f.text));
    } else {
      table.m_accepted.push_back(f.text == CFound::kWhole && !text.empty() ? std::string_view(text) : "@");
    }
    pieces.push_back(f.piece);
  }
  table.m_derivations = CDerivationList(all.store, all.variable, std::move(pieces));
  return table;
}
