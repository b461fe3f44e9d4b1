// FindAcceptedSubstrings: "@", the whole string, then the candidates, each
// accepted string once (but for "@" and the whole string) with its derivation.
#include <random>

#include "TestGrammars.h"
#include "substrings/SubstringRun.h"
#include "tests/reference/PlainSubstrings.h"

namespace {

using Steps = std::vector<CString>;
using Found = std::vector<std::pair<CString, Steps>>;

Found Flatten(const CSubstringRun& run) {
  Found found;
  for (const CAcceptedSubstring& a : run.m_accepted) found.push_back({a.m_strText, a.m_strSteps});
  return found;
}

TEST(FindAcceptedSubstringsTest, ListsAcceptedStringsWithTheirDerivations) {
  const struct {
    std::initializer_list<const char*> productions;
    const char* text;
    Found found;
  } cases[] = {
      // The worked example: candidates b, a.
      {{"S->aS", "S->b", "S->@"},
       "ab",
       {{"@", {"S->@"}}, {"ab", {"S->aS", "S->b"}}, {"b", {"S->b"}}, {"a", {"S->aS", "S->@"}}}},
      // Left-linear: candidates aa, a, ba, b.
      {{"S->Sa", "S->b"}, "baa", {{"baa", {"S->Sa", "S->Sa", "S->b"}}, {"ba", {"S->Sa", "S->b"}}, {"b", {"S->b"}}}},
      // A one-character string is listed once, as the whole string.
      {{"S->a"}, "a", {{"a", {"S->a"}}}},
      // The empty entered string is the empty string: listed once, as "@".
      {{"S->aS", "S->@"}, "", {{"@", {"S->@"}}}},
      {{"S->aS", "S->a"}, "", {}},
      // Nothing derived.
      {{"S->aS", "S->a"}, "bb", {}},
      // Candidates in order of discovery: ba, a, b, ab.
      {{"S->aS", "S->bS", "S->a"},
       "aba",
       {{"aba", {"S->aS", "S->bS", "S->a"}}, {"ba", {"S->bS", "S->a"}}, {"a", {"S->a"}}}},
      // A whole string that is not derived does not hide its candidates.
      {{"S->aA", "A->b"}, "abb", {{"ab", {"S->aA", "A->b"}}}},
      // Characters that are not terminals are never derived; the pieces
      // without them are.
      {{"S->aS", "S->a"}, "aXa", {{"a", {"S->a"}}}},
      {{"A->aB", "B->b"}, "aB", {}},
  };
  for (const auto& c : cases) {
    const CGrammar grammar = MakeGrammar(c.productions);
    const CSubstringRun run = FindAcceptedSubstrings(grammar, c.text);
    EXPECT_EQ(Flatten(run), c.found) << "text \"" << c.text << "\"";
    EXPECT_FALSE(run.m_bTruncated);
    // The command collects first and then tests what it collected.
    const std::vector<CString> candidates = CollectCandidates(c.text, MAX_CANDIDATES, nullptr);
    EXPECT_EQ(Flatten(TestSubstrings(grammar, c.text, candidates)), c.found) << "text \"" << c.text << "\"";
  }
}

TEST(FindAcceptedSubstringsTest, TheBrowserShowsTheEmptyStringAsAt) {
  const CSubstringRun run = FindAcceptedSubstrings(MakeGrammar({"S->aS", "S->@"}), "");
  ASSERT_EQ(run.m_accepted.size(), 1u);  // the empty string is one string, listed once
  EXPECT_EQ(run.m_accepted[0].GetDisplayText(), "@");
  CAcceptedSubstring piece;
  piece.m_strText = "ab";
  EXPECT_EQ(piece.GetDisplayText(), "ab");
}

// The candidates among the first `limit` that are derived, in order.
Steps DerivedCandidates(const CGrammar& grammar, const CString& text, std::size_t limit) {
  Steps derived;
  std::vector<int> path;
  for (const CString& s : CollectCandidates(text, limit, nullptr)) {
    int depth = 0;
    if (s != text && grammar.Derives(s, depth, path)) derived.push_back(s);
  }
  return derived;
}

// The accepted strings of a run but "@" and the whole string.
Steps AcceptedCandidates(const CSubstringRun& run, const CString& text) {
  Steps accepted;
  for (const CAcceptedSubstring& a : run.m_accepted) {
    if (a.m_strText != "@" && a.m_strText != text) accepted.push_back(a.m_strText);
  }
  return accepted;
}

// Every candidate is tested: the accepted candidates are exactly the derived
// ones, in candidate order, each with the derivation that Derives finds for it
// alone (what the run's searches share must not change a derivation), and
// every derivation replays to its string.
TEST(FindAcceptedSubstringsTest, AgreesWithDerivesOnEveryCandidate) {
  const CGrammar grammars[] = {
      MakeGrammar({"S->aS", "S->bA", "A->aA", "A->b", "S->@"}),
      MakeGrammar({"S->Sa", "S->Ab", "A->Ab", "A->a", "A->@"}),
      // Ambiguous, so that first derivations differ from other ones.
      MakeGrammar({"S->aS", "S->aA", "A->aS", "A->aA", "A->b", "S->ab", "A->bbS"}),
      MakeGrammar({"S->Sa", "S->Aa", "A->Sa", "A->Aa", "A->b", "S->ba", "A->Sbb"}),
  };
  std::mt19937 random(42);
  for (const CGrammar& grammar : grammars) {
    for (int round = 0; round < 20; ++round) {
      CString text;
      for (int i = 0; i < 10; ++i) text += random() % 3 == 0 ? 'b' : 'a';
      const CSubstringRun run = FindAcceptedSubstrings(grammar, text);
      EXPECT_EQ(AcceptedCandidates(run, text), DerivedCandidates(grammar, text, MAX_CANDIDATES)) << text;
      for (const CAcceptedSubstring& a : run.m_accepted) {
        int depth = 0;
        std::vector<int> path;
        ASSERT_TRUE(grammar.Derives(a.m_strText, depth, path)) << a.m_strText;
        EXPECT_EQ(a.m_strSteps, StepTexts(grammar, depth, path)) << a.m_strText;
        EXPECT_EQ(Replay(grammar, depth, path), a.m_strText == "@" ? "" : a.m_strText);
      }
    }
  }
}

TEST(FindAcceptedSubstringsTest, ALongStringIsCutAtTheLimit) {
  const CGrammar grammar = MakeGrammar({"S->aS", "S->bS", "S->cS", "S->a"});
  CString text;
  for (int i = 0; i < 300; ++i) text += "abc"[i % 3];
  const CSubstringRun run = FindAcceptedSubstrings(grammar, text, 500);
  EXPECT_TRUE(run.m_bTruncated);
  const Steps accepted = AcceptedCandidates(run, text);
  EXPECT_FALSE(accepted.empty());
  EXPECT_EQ(accepted, DerivedCandidates(grammar, text, 500));
}

// The run keeps a derivation's step count in a few bits and counts a longer
// derivation by walking it: texts longer than the entered strings get their
// full counts and steps, for either linearity.
TEST(SubstringRun, LongDerivationsKeepTheirStepCounts) {
  const CString text(700, 'a');
  for (const CGrammar& grammar : {MakeGrammar({"S->aS", "S->@"}), MakeGrammar({"S->Sa", "S->@"})}) {
    const CSubstringRun run = TestSubstrings(grammar, text, {CString(600, 'a'), CString(300, 'a')});
    ASSERT_EQ(run.m_accepted.size(), 4u);
    const int counts[] = {1, 701, 601, 301};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(run.m_accepted[k].GetStepCount(), counts[k]);
      const std::vector<CString> steps = run.m_accepted[k].GetStepTexts();
      ASSERT_EQ(steps.size(), static_cast<std::size_t>(counts[k]));
      EXPECT_EQ(steps.back(), "S->@");
    }
  }
}

}  // namespace
