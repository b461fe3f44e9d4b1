// The compact run that the command keeps (CollectCandidateList,
// TestCandidateList, and the run object RunSubstringSearch packs them into)
// against the run of separate records (TestSubstrings on CollectCandidates'
// list, which learns no links from a collector and looks at every
// candidate's characters): the same candidates, the same accepted strings as
// the browser shows them, the same derivations, at every limit.
#include <memory>
#include <random>

#include "TestGrammars.h"
#include "substrings/SubstringRun.h"
#include "substrings/SubstringRunResult.h"
#include "tests/reference/PlainSubstrings.h"

namespace {

// The accepted strings of a run as the browser shows them, with their
// derivations.
std::vector<std::pair<CString, std::vector<CString>>> Shown(const CSubstringRun& run) {
  std::vector<std::pair<CString, std::vector<CString>>> shown;
  for (const CAcceptedSubstring& a : run.m_accepted) shown.push_back({a.GetDisplayText(), a.GetStepTexts()});
  return shown;
}

std::vector<std::pair<CString, std::vector<CString>>> Shown(const CSubstringTable& table) {
  std::vector<std::pair<CString, std::vector<CString>>> shown;
  EXPECT_EQ(table.m_accepted.size(), table.m_derivations.size());
  for (std::size_t e = 0; e < table.m_accepted.size(); ++e) {
    EXPECT_EQ(table.m_derivations.StepCount(e), static_cast<int>(table.m_derivations[e].size()));
    shown.push_back({table.m_accepted[e], table.m_derivations[e].Texts()});
  }
  return shown;
}

std::vector<std::pair<CString, std::vector<CString>>> Shown(const CSubstringRunResult& run) {
  std::vector<std::pair<CString, std::vector<CString>>> shown;
  EXPECT_EQ(run.m_nAccepted, static_cast<int>(run.m_strAccepted.size()));
  EXPECT_EQ(run.m_strSteps.size(), run.m_strAccepted.size());
  EXPECT_EQ(run.m_nLastStep.size(), run.m_strAccepted.size());
  for (std::size_t e = 0; e < run.m_strAccepted.size() && e < run.m_strSteps.size(); ++e) {
    const std::vector<CString> steps = run.m_strSteps[e].Texts();
    if (e < run.m_nLastStep.size()) {
      EXPECT_EQ(run.m_nLastStep[e], static_cast<int>(steps.size()) - 1);
    }
    shown.push_back({run.m_strAccepted[e], steps});
  }
  return shown;
}

// Returns how many strings the compact run accepted.
std::size_t ExpectSameRun(const CGrammar& grammar, const CString& text, std::size_t limit) {
  bool truncated = false;
  const std::vector<CString> expected = CollectCandidates(text, limit, &truncated);
  bool compactTruncated = false;
  CTextList candidates = CollectCandidateList(text, limit, &compactTruncated);
  EXPECT_EQ(candidates, expected) << text;
  EXPECT_EQ(compactTruncated, truncated) << text;
  const CSubstringTable table = TestCandidateList(grammar, text, candidates);
  const CSubstringRun records = TestSubstrings(grammar, text, expected);
  EXPECT_EQ(Shown(table), Shown(records)) << text << " limit " << limit;
  // The run object the windows share holds the same, with the string
  // searched, its candidates and whether they were cut off.
  const std::shared_ptr<const CSubstringRunResult> run = RunSubstringSearch(grammar, text, limit);
  EXPECT_EQ(run->m_strString, text);
  EXPECT_EQ(run->m_strSubstrings, expected) << text;
  EXPECT_EQ(run->m_nSubstrings, static_cast<int>(expected.size()));
  EXPECT_EQ(run->m_bTruncated, truncated) << text;
  EXPECT_EQ(Shown(*run), Shown(records)) << text << " limit " << limit;
  // The candidates' list is what it was; the accepted strings that are not
  // candidates went into the arena only.
  EXPECT_EQ(candidates, expected) << text;
  return table.m_accepted.size();
}

TEST(CompactRunTest, AgreesWithTheRunOfRecordsAtEveryLimit) {
  const CGrammar grammars[] = {
      MakeGrammar({"S->aA", "S->b", "A->bS", "A->c", "A->@"}),
      MakeGrammar({"S->Ab", "S->a", "A->Sa", "A->c", "S->@"}),
      // Ambiguous, with right sides of several terminals.
      MakeGrammar({"S->abS", "S->aA", "A->bS", "A->bc", "S->a", "A->cA"}),
      MakeGrammar({"S->Sab", "S->Aa", "A->Sb", "A->cb", "S->a", "A->Ac"}),
      // Every string: each candidate's tail (right) or head (left) is its rest.
      MakeGrammar({"S->aS", "S->bS", "S->cS", "S->@"}),
      MakeGrammar({"S->Sa", "S->Sb", "S->Sc", "S->@"}),
  };
  std::mt19937 random(7);
  for (const CGrammar& grammar : grammars) {
    std::size_t accepted = 0;  // so that the agreement is not that of empty runs
    for (int round = 0; round < 8; ++round) {
      CString text;
      for (int i = 0; i < 12; ++i) text += "abc"[random() % 3];
      for (const std::size_t limit :
           {std::size_t{1}, std::size_t{5}, std::size_t{37}, std::size_t{400}, MAX_CANDIDATES}) {
        accepted += ExpectSameRun(grammar, text, limit);
      }
    }
    EXPECT_GT(accepted, 100u);
    // Blocks, whose runs the collector steps over eight characters at a time.
    EXPECT_GT(ExpectSameRun(grammar, CString(20, 'a') + CString(19, 'b') + CString(21, 'c'), 3000), 0u);
  }
}

// Texts the command may meet: empty, one character, characters that are not
// terminals (a candidate holding one is never derived), "@" itself.
TEST(CompactRunTest, AgreesOnUnusualTexts) {
  const CGrammar right = MakeGrammar({"S->aS", "S->bS", "S->@"});
  const CGrammar left = MakeGrammar({"S->Sa", "S->Sb", "S->@"});
  for (const char* text : {"", "a", "aXb", "Xab", "abX", "@", "a@b", "aSb", "aaaaaaaaaaaaaaaaaaab"}) {
    ExpectSameRun(right, text, MAX_CANDIDATES);
    ExpectSameRun(left, text, MAX_CANDIDATES);
  }
}

}  // namespace
