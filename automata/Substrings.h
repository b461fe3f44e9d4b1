// The model part of String > Substrings Accepted: the candidate substrings of
// an entered string, and the run that tests them against a grammar and keeps
// the accepted ones with their derivations.
#pragma once

#include <cstddef>
#include <vector>

#include "automata/DerivationList.h"
#include "automata/DerivationSteps.h"
#include "automata/TextList.h"
#include "grammar/Grammar.h"

// The most candidates one run collects and tests.
constexpr std::size_t MAX_CANDIDATES = 100000;

// The candidate substrings of `text`, in order of discovery: the strings
// reached from `text` by deleting one character at a time, each listed when it
// occurs as a contiguous piece of the string it was made from (and `text`
// itself when it has one character), without repetition.  For "abc": bc, c, b,
// a, ab.  Returns at most `limit` candidates; `*truncated` (when `truncated`
// is not null) tells whether the list goes on beyond them.
std::vector<CString> CollectCandidates(const CString& text, std::size_t limit, bool* truncated);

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
  bool m_bTruncated = false;  // the collection stopped at the limit: more candidates exist
};

// Tests "@", then the whole of `text`, then each of its first `limit`
// candidates for a derivation from the grammar's start variable.  "@" and the
// whole text are kept whenever they are derived; a candidate is kept when it
// is derived and not yet among the kept strings.
CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text,
                                     std::size_t limit = MAX_CANDIDATES);

// The same tests on candidates already collected: `candidates` is what
// CollectCandidates gave for `text` (distinct strings, in its order).  The
// run's m_bTruncated is left false; the caller knows whether its collection
// stopped early.
CSubstringRun TestSubstrings(const CGrammar& grammar, const CString& text,
                             const std::vector<CString>& candidates);

// The run in the compact form the main window keeps: the candidates as a
// list over one arena of texts, the accepted strings as numbers in it, and
// their derivations as links into the run's derivation store.

// The candidates of `text`, as CollectCandidates gives them, in a list over
// an arena of their own that keeps its index for the tests to come.
CTextList CollectCandidateList(const CString& text, std::size_t limit, bool* truncated);

// What one compact run found, in the order found.
struct CSubstringTable {
  // The accepted strings as the browser shows them (the empty string as
  // "@"), over the candidates' arena.
  CTextList m_accepted;
  // Their derivations, one per accepted string.
  CDerivationList m_derivations;
};

// The tests of TestSubstrings on `candidates`, as CollectCandidateList gave
// them for `text` (its index is used, or built when dropped).  The texts
// accepted that are not candidates ("@", the whole string) are added to the
// candidates' arena, not to their list.
CSubstringTable TestCandidateList(const CGrammar& grammar, const CString& text, CTextList& candidates);
