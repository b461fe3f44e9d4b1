// The one road of every operand: the loader's error records (the place named
// once), the comparison of minimal DFAs against the comparison that
// minimises again, the judge's steps and its agreement with the derivation
// search, and the facts report.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "language/FactsReport.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/OperandComparison.h"
#include "language/OperandLoader.h"
#include "language/StringJudge.h"
#include "tests/support/TempCurrentFolder.h"

namespace {

using language_test::RandomGrammar;

// A folder of its own for the files a test writes.
class OperandTest : public ::testing::Test {
 protected:
  // Writes the bytes unchanged in binary mode into the test's folder and returns the full path;
  // the temporary stream is closed at the end of the statement, so the file is complete before the
  // path is returned.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = m_folder.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // m_folder is declared before m_dir, so it is built first and m_dir refers to a path that
  // already exists.
  TempCurrentFolder m_folder{"orvex_operand_test"};
  const std::string& m_dir = m_folder.Path();
};

// Command-line text is "source:line:column: message", leaving out a line or column of zero; window
// text drops the source, puts "Line N: " before the message and " at column C" after it, as in the
// c.txt case.
TEST(InputErrorTest, EachPlaceIsWrittenOnce) {
  const struct {
    CInputError error;
    const char* commandLine;
    const char* window;
  } cases[] = {
      {{"a.grammar", 4, 0, "S->aX: Unknown identifier 'X'."},
       "a.grammar:4: S->aX: Unknown identifier 'X'.",
       "Line 4: S->aX: Unknown identifier 'X'."},
      {{"expression", 0, 3, "unbalanced ')'"}, "expression:3: unbalanced ')'", "unbalanced ')' at column 3"},
      {{"b.grammar", 0, 0, "No such file or directory"},
       "b.grammar: No such file or directory",
       "No such file or directory"},
      {{"c.txt", 2, 5, "odd"}, "c.txt:2:5: odd", "Line 2: odd at column 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.CommandLineText(), c.commandLine);
    EXPECT_EQ(c.error.WindowText(), c.window);
  }
}

// Each call puts its own records into errors: two after the broken file, then one after each later
// refusal.
TEST_F(OperandTest, EveryRefusalComesBackAsRecordsNamingTheOperand) {
  const std::string broken = Write("broken.grammar", "variables: S\nterminals: a\nstart: S\nS -> aX\nS -> aY\n");
  const std::string good = Write("good.grammar", "variables: S\nterminals: a\nstart: S\nS -> aS | a\n");
  const COperandLoader loader;
  COperand operand;
  operand.m_strName = "untouched";
  std::vector<CInputError> errors;

  // Both unknown identifiers are reported, one record per line, rather than stopping at the first.
  EXPECT_FALSE(loader.LoadLanguage({EOperandKind::GrammarFile, broken}, operand, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].CommandLineText(), broken + ":4: S->aX: Unknown identifier 'X'.");
  EXPECT_EQ(errors[1].CommandLineText(), broken + ":5: S->aY: Unknown identifier 'Y'.");

  EXPECT_FALSE(loader.LoadLanguage({EOperandKind::GrammarFile, m_dir + "/missing.grammar"}, operand, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].CommandLineText(), m_dir + "/missing.grammar: No such file or directory");

  // A language past the limits: the file is named, at no line.
  CLanguageLimits tiny;
  tiny.maxStates = 1;
  EXPECT_FALSE(loader.LoadLanguage({EOperandKind::GrammarFile, good}, operand, errors, tiny));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].m_strSource, good);
  EXPECT_EQ(errors[0].m_nLine, 0);

  EXPECT_FALSE(loader.LoadLanguage({EOperandKind::Expression, "(ab"}, operand, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].CommandLineText(), "expression:1: unbalanced '('");

  // Without a reader of standard input, "-" is a file like any other.
  EXPECT_FALSE(loader.LoadLanguage({EOperandKind::GrammarFile, "-"}, operand, errors));
  EXPECT_EQ(errors[0].m_strSource, "-");
  // Five refusals in a row have not touched the operand's name.
  EXPECT_EQ(operand.m_strName, "untouched") << "a refusal leaves the operand as it was";
}

TEST_F(OperandTest, StandardInputIsReadThroughTheProgramsReader) {
  int reads = 0;
  // The reader fills bytes and returns true for success; its first argument is ignored here, and
  // the count shows it is called only once.
  const COperandLoader loader([&reads](std::size_t, std::string& bytes, CString&) {
    ++reads;
    bytes = "variables: S\nterminals: a b\nstart: S\nS -> aS | b\n";
    return true;
  });
  COperand operand;
  std::vector<CInputError> errors;
  ASSERT_TRUE(loader.LoadLanguage({EOperandKind::GrammarFile, "-"}, operand, errors));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(operand.m_strName, "(standard input)");
  EXPECT_EQ(operand.m_grammar.GetProductionCount(), 2);
  EXPECT_TRUE(operand.m_dfa.Accepts("aab"));
  EXPECT_EQ(operand.m_dfa.m_nStates, 3) << "minimal: a loop, the final state and the dead state";
}

// Comparing the minimal DFAs as they are gives what minimising them again
// over the united alphabet gives, on random pairs of both linearities and of
// different alphabets.
TEST(OperandComparisonTest, MinimalDfasCompareAsTheyAre) {
  // Fixed seed for reproducible pairs. Rounds divisible by 3 make the first grammar left-linear
  // and rounds divisible by 5 the second: round 3 mixes left with right, round 5 right with left,
  // and round 0 has both left.
  std::mt19937 random(20261215);
  for (int round = 0; round < 400; ++round) {
    const CGrammar first = RandomGrammar(random, round % 3 == 0 ? LIN_LEFT : LIN_RIGHT);
    const CGrammar second = RandomGrammar(random, round % 5 == 0 ? LIN_LEFT : LIN_RIGHT);
    CLanguageDfa a;
    CLanguageDfa b;
    CString reason;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(first, a, reason)) << reason;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(second, b, reason)) << reason;
    // CompareMinimalLanguages takes the two DFAs as already minimal, while Compare minimises them
    // again over the united alphabet, so equal state counts show the DFAs stay minimal once the
    // alphabet grows.
    const CLanguageComparisonResult once = CompareMinimalLanguages(a, b);
    const CLanguageComparisonResult again = CLanguageComparison::Compare(a, b);
    ASSERT_EQ(once.m_bEquivalent, again.m_bEquivalent) << round;
    EXPECT_EQ(once.m_strCounterexample, again.m_strCounterexample) << round;
    EXPECT_EQ(once.m_nSide, again.m_nSide) << round;
    EXPECT_EQ(once.m_strFirstOnly, again.m_strFirstOnly) << round;
    EXPECT_EQ(once.m_strSecondOnly, again.m_strSecondOnly) << round;
    EXPECT_EQ(once.m_nFirstStates, again.m_nFirstStates) << round << ": still minimal over the united alphabet";
    EXPECT_EQ(once.m_nSecondStates, again.m_nSecondStates) << round;
  }
}

// The expected counts are the symbols read before the answer is settled: "bab" stops after one, as
// no string starting with b is in startsWithA, while "xa" and "" take none.
TEST(StringJudgeTest, StepsStopWhereTheAnswerIsKnown) {
  // Strings ending in "ab".
  const CGrammar endsInAb = MakeGrammar("SA", "ab", 'S', {"S->aS", "S->bS", "S->aA", "A->b"});
  // Strings starting with "a".
  const CGrammar startsWithA = MakeGrammar("SA", "ab", 'S', {"S->aA", "S->a", "A->aA", "A->bA", "A->a", "A->b"});
  const struct {
    const CGrammar& grammar;
    const char* text;
    bool accepted;
    int steps;
  } cases[] = {
      {endsInAb, "ab", true, 2},     {endsInAb, "abba", false, 4},   {endsInAb, "abc", false, 2},
      {endsInAb, "", false, 0},      {startsWithA, "bab", false, 1}, {startsWithA, "abab", true, 4},
      {startsWithA, "xa", false, 0},
  };
  for (const auto& c : cases) {
    // Both engines must give the same verdict; only the automatic one has its steps checked.
    for (const CStringJudge::Engine engine : {CStringJudge::Automatic, CStringJudge::Derivation}) {
      const CJudgement judgement = CStringJudge(c.grammar, engine).Judge(c.text);
      EXPECT_EQ(judgement.m_bAccepted, c.accepted) << c.text;
      // The search reads every terminal: it knows nothing early.
      if (engine == CStringJudge::Automatic) EXPECT_EQ(judgement.m_nSteps, c.steps) << c.text;
    }
  }
  // Past the language limits the search answers, with the same answers.
  CLanguageLimits tiny;
  // Two states are too few for endsInAb, so the judge falls back to the derivation engine, and
  // GetEngine reports that.
  tiny.maxStates = 2;
  const CStringJudge bounded(endsInAb, CStringJudge::Automatic, tiny);
  EXPECT_EQ(bounded.GetEngine(), CStringJudge::Derivation);
  EXPECT_TRUE(bounded.Accepts("bab"));
  EXPECT_FALSE(bounded.Accepts("ba"));
}

// For a*, m_first begins with "", so index 3 holds "aaa"; m_counts has 11 entries, and the entry
// at index 10 is 1, as a* has exactly one string of each length.
TEST(FactsReportTest, ListsTheFirstTwentyAndSaysWhenThereAreMore) {
  CLanguageDfa dfa;
  CString reason;
  ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(MakeGrammar("S", "a", 'S', {"S->aS", "S->@"}), dfa, reason));
  const CFactsReport many = ReportFacts(dfa);
  EXPECT_FALSE(many.m_bEmpty);
  EXPECT_FALSE(many.m_bFinite);
  ASSERT_EQ(many.m_first.size(), 20u);
  EXPECT_EQ(many.m_first[3], "aaa");
  EXPECT_TRUE(many.m_bMoreStrings);
  EXPECT_EQ(many.m_strFirstNote, "");
  ASSERT_EQ(many.m_counts.size(), 11u);
  EXPECT_EQ(many.m_counts[10].ToString(), "1");

  // A language with the one string "a" is finite, has count 1, and lists that string with no more
  // to follow.
  ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(MakeGrammar("S", "a", 'S', {"S->a"}), dfa, reason));
  const CFactsReport one = ReportFacts(dfa);
  EXPECT_TRUE(one.m_bFinite);
  EXPECT_EQ(one.m_count.ToString(), "1");
  EXPECT_EQ(one.m_first, std::vector<CString>{"a"});
  EXPECT_FALSE(one.m_bMoreStrings);
}

}  // namespace
