// The shared run of String > Substrings Accepted: one collection and one
// test of its candidates (SubstringRun.cpp), packed into an object that
// nobody changes afterwards.  The accepted strings refer to the candidates'
// texts, and the derivations to the run's store: nothing is copied.  The
// candidates' index served the collection and the tests only, so it is
// dropped before the run is handed out.
#include "substrings/SubstringRunResult.h"

#include <utility>

#include "substrings/SubstringRun.h"

namespace {

std::vector<int> LastSteps(const CDerivationList& derivations) {
  std::vector<int> last(derivations.size());
  for (std::size_t e = 0; e < derivations.size(); ++e) {
    last[e] = derivations.StepCount(e) - 1;
  }
  return last;
}

}  // namespace

CSubstringRunResult::CSubstringRunResult(CString text, CTextList candidates, bool truncated, CTextList accepted,
                                         CDerivationList derivations)
    : m_strString(std::move(text)),
      m_nSubstrings(static_cast<int>(candidates.size())),
      m_strSubstrings(std::move(candidates)),
      m_bTruncated(truncated),
      m_nAccepted(static_cast<int>(accepted.size())),
      m_strAccepted(std::move(accepted)),
      m_nLastStep(LastSteps(derivations)),
      m_strSteps(std::move(derivations)) {}

std::shared_ptr<const CSubstringRunResult> RunSubstringSearch(const CGrammar& grammar, const CString& text,
                                                              std::size_t limit) {
  bool truncated = false;
  CTextList candidates = CollectCandidateList(text, limit, &truncated);
  CSubstringTable table = TestCandidateList(grammar, text, candidates);
  candidates.DropIndex();
  return std::make_shared<const CSubstringRunResult>(text, std::move(candidates), truncated,
                                                     std::move(table.m_accepted), std::move(table.m_derivations));
}
