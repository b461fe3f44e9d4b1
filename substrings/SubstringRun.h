// The model part of String > Substrings Accepted: the run that tests an
// entered string's candidates (candidates/Candidates.h) against a grammar and
// keeps the accepted ones with their derivations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "candidates/Candidates.h"
#include "candidates/TextList.h"
#include "derivation/DerivationList.h"
#include "grammar/Grammar.h"

// The run keeps the candidates as a list over one arena of texts, the
// accepted strings as numbers in it, and their derivations as links into the
// run's derivation store.

// What one run found, in the order found.
struct CSubstringTable {
  // The accepted strings as the browser shows them (the empty string as
  // "@"), over the candidates' arena.
  CTextList m_accepted;
  // Their derivations, one per accepted string.
  CDerivationList m_derivations;
};

// Tests "@", then the whole of `text`, then each of `candidates` (as
// CollectCandidateList gave them for `text`; its index is used, or built when
// dropped) for a derivation from the grammar's start variable.  "@" and the
// whole text are kept whenever they are derived; a candidate is kept when it
// is derived and not yet among the kept strings.  The texts accepted that are
// not candidates ("@", the whole string) are added to the candidates' arena,
// not to their list.
CSubstringTable TestCandidateList(const CGrammar& grammar, const CString& text, CTextList& candidates);

// What a run derived, before it is packed into a table: each entry is "@"
// (kEmpty), the whole text (kWhole) or a candidate's arena number, with the
// piece of the derivation store its derivation starts at.
struct CSubstringFind {
  static constexpr std::int64_t kEmpty = -1;
  static constexpr std::int64_t kWhole = -2;
  std::int64_t m_text;
  std::int64_t m_piece;
};
struct CSubstringFinds {
  std::vector<CSubstringFind> m_found;              // in the order found
  std::shared_ptr<const CDerivationStore> m_store;  // where the derivations are
  int m_variable = -1;                              // the start variable's index in the store
};

// Tests "@", the whole text and the candidates (all of them pieces of `text`
// when `ofText`, which lets the search skip its check for characters that are
// no terminals), as TestCandidateList describes, and returns what is derived.
CSubstringFinds FindDerivedSubstrings(const CGrammar& grammar, const CString& text, CTextList& candidates, bool ofText);
