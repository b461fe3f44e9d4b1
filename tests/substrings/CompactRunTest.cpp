// The compact run that the command keeps (CollectCandidateList,
// TestCandidateList) against the run of separate records (TestSubstrings on
// CollectCandidates' list, which learns no links from a collector and looks
// at every candidate's characters): the same candidates, the same accepted
// strings as the browser shows them, the same derivations, at every limit.
#include <random>

#include "TestGrammars.h"
#include "substrings/SubstringRun.h"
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

// Returns how many strings the compact run accepted.
std::size_t ExpectSameRun(const CGrammar& grammar, const CString& text, std::size_t limit) {
  bool truncated = false;
  const std::vector<CString> expected = CollectCandidates(text, limit, &truncated);
  bool compactTruncated = false;
  CTextList candidates = CollectCandidateList(text, limit, &compactTruncated);
  EXPECT_EQ(candidates, expected) << text;
  EXPECT_EQ(compactTruncated, truncated) << text;
  const CSubstringTable table = TestCandidateList(grammar, text, candidates);
  EXPECT_EQ(Shown(table), Shown(TestSubstrings(grammar, text, expected))) << text << " limit " << limit;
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
      for (const std::size_t limit : {std::size_t{1}, std::size_t{5}, std::size_t{37}, std::size_t{400}, MAX_CANDIDATES}) {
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
