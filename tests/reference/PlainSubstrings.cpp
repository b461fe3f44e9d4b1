// The records of the plain substring run, made from the finds of the run the
// program uses (FindDerivedSubstrings), one record per find.
#include "tests/reference/PlainSubstrings.h"

#include <utility>

namespace {

// Builds one record per find, in find order, by resolving each find's text code and attaching its
// derivation from the run's shared store.
CSubstringRun Materialise(const CString& text, const CTextList& candidates, const CSubstringFinds& all) {
  CSubstringRun run;
  run.m_accepted.reserve(all.m_found.size());
  for (const CSubstringFind& f : all.m_found) {
    CAcceptedSubstring accepted;
    // A find's text is either the empty-string marker (written "@"), the whole entered text, or an
    // index into the candidate arena.
    accepted.m_strText = f.m_text == CSubstringFind::kEmpty ? CString(1, EMPTY_SYMBOL)
                         : f.m_text == CSubstringFind::kWhole
                             ? text
                             : CString(candidates.Arena()[static_cast<std::size_t>(f.m_text)]);
    accepted.m_strSteps = CDerivationSteps(all.m_store, f.m_piece, all.m_variable);
    run.m_accepted.push_back(std::move(accepted));
  }
  return run;
}

}  // namespace

CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit) {
  bool truncated = false;
  // The collection sets `truncated` when it stops at `limit`; the run reports it so callers know
  // more candidates exist.
  CTextList candidates = CollectCandidateList(text, limit, &truncated);
  CSubstringRun run = Materialise(text, candidates, FindDerivedSubstrings(grammar, text, candidates, true));
  run.m_bTruncated = truncated;
  return run;
}

CSubstringRun TestSubstrings(const CGrammar& grammar, const CString& text, const std::vector<CString>& candidates) {
  CTextList list(candidates);
  // Unlike FindAcceptedSubstrings, this passes false as the last argument and never sets
  // m_bTruncated.
  return Materialise(text, list, FindDerivedSubstrings(grammar, text, list, false));
}
