// Equivalence and inclusion of two grammars: tables of equivalent and of
// inequivalent pairs (right/right, left/right, left/left) with the expected
// counterexample and the side it is on, then the inputs that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "automata/Dfa.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "tests/reference/DfaRecordLanguage.h"

namespace {

using language_test::Grammar;

struct PairCase {
  const char* first;
  const char* second;
  const char* counterexample;  // nullptr: equivalent
  int side;
  bool firstInSecond;
  bool secondInFirst;
};

void ExpectComparison(const PairCase& c) {
  SCOPED_TRACE(std::string(c.first) + "  vs  " + c.second);
  CLanguageComparisonResult result;
  CString reason;
  ASSERT_TRUE(CLanguageComparison::CompareGrammars(Grammar(c.first), Grammar(c.second), result, reason)) << reason;
  EXPECT_EQ(result.m_bEquivalent, c.counterexample == nullptr);
  EXPECT_EQ(result.m_nSide, c.side);
  if (c.counterexample != nullptr) {
    EXPECT_EQ(result.m_strCounterexample, c.counterexample);
  }
  EXPECT_EQ(result.m_bFirstInSecond, c.firstInSecond);
  EXPECT_EQ(result.m_bSecondInFirst, c.secondInFirst);
}

const PairCase kEquivalent[] = {
    // right / right
    {"S->aS|bS|@", "S->aA|bA|@, A->aS|bS|@", nullptr, SIDE_NONE, true, true},
    {"S->abS|@", "S->aA|@, A->bS", nullptr, SIDE_NONE, true, true},
    {"S->aS|b", "S->aS|bA, A->@", nullptr, SIDE_NONE, true, true},
    {"S->aS", "S->bS", nullptr, SIDE_NONE, true, true},  // both empty, over other terminals
    {"S->aabS|@", "S->aA|@, A->aB, B->bS|b", nullptr, SIDE_NONE, true, true},
    // left / right
    {"S->Sa|Sb|@", "S->aS|bS|@", nullptr, SIDE_NONE, true, true},
    {"S->Aa, A->Ab|@", "S->bS|a", nullptr, SIDE_NONE, true, true},
    {"S->Sab|@", "S->abS|@", nullptr, SIDE_NONE, true, true},
    {"S->Aab, A->Aa|Ab|@", "S->aS|bS|ab", nullptr, SIDE_NONE, true, true},
    // left / left
    {"S->Sa|@", "S->Saa|Sa|@", nullptr, SIDE_NONE, true, true},
    {"S->Aabc, A->@", "S->Bc, B->Ab, A->a", nullptr, SIDE_NONE, true, true},
};

const PairCase kInequivalent[] = {
    // right / right
    {"S->aS|@", "S->aaS|@", "a", SIDE_FIRST, false, true},
    {"S->aS|bS|@", "S->aS|bS|a", "", SIDE_FIRST, false, true},
    {"S->aS|bS|abb", "S->aS|bS|abb|bab", "bab", SIDE_SECOND, true, false},
    // Among the shortest (aa, ab, ba, bb) the first in alphabetical order.
    {"S->ab|ba|bb", "S->aa", "aa", SIDE_SECOND, false, false},
    {"S->bb|ba|ab", "S->aa|b", "b", SIDE_SECOND, false, false},
    // A terminal known to one side only.
    {"S->aS|@", "S->aS|bS|@", "b", SIDE_SECOND, true, false},
    // left / right
    {"S->Sa|b", "S->aS|b", "ab", SIDE_SECOND, false, false},
    {"S->Sa|Sb|a", "S->aS|bS|a", "ab", SIDE_FIRST, false, false},
    {"S->Sab|@", "S->abS|a", "", SIDE_FIRST, false, false},
    // left / left
    {"S->Ab, A->Aa|@", "S->Sb|b", "ab", SIDE_FIRST, false, false},
    {"S->Saaa|@", "S->Saa|@", "aa", SIDE_SECOND, false, false},
    {"S->Sa|Sb|a", "S->Sa|Sb|b", "a", SIDE_FIRST, false, false},
};

TEST(LanguageComparison, EquivalentPairs) {
  for (const PairCase& c : kEquivalent) {
    ExpectComparison(c);
    // The comparison is symmetric.
    ExpectComparison({c.second, c.first, nullptr, SIDE_NONE, true, true});
  }
}

TEST(LanguageComparison, InequivalentPairsGiveTheLeastCounterexample) {
  for (const PairCase& c : kInequivalent) {
    ExpectComparison(c);
    ExpectComparison({c.second, c.first, c.counterexample, c.side == SIDE_FIRST ? SIDE_SECOND : SIDE_FIRST,
                      c.secondInFirst, c.firstInSecond});
  }
}

TEST(LanguageComparison, InclusionWitnessesForBothDirections) {
  // a* and (a|b)*b: "" and "a" are in the first only, "b" in the second only.
  CLanguageComparisonResult result;
  CString reason;
  ASSERT_TRUE(CLanguageComparison::CompareGrammars(Grammar("S->aS|@"), Grammar("S->aS|bS|b"), result, reason));
  EXPECT_EQ(result.m_strFirstOnly, "");
  EXPECT_EQ(result.m_strSecondOnly, "b");
  EXPECT_EQ(result.m_strCounterexample, "");
  EXPECT_EQ(result.m_nSide, SIDE_FIRST);
  EXPECT_EQ(result.m_nFirstStates, 2);   // a*, with the dead state for b
  EXPECT_EQ(result.m_nSecondStates, 2);  // the last symbol read is b or not
}

// Bad inputs: each is refused with a reason naming the operand.
struct BadCase {
  const char* title;
  CGrammar first;
  CGrammar second;
  const char* reason;
};

TEST(LanguageComparison, RefusedInputs) {
  CGrammar noStart = language_test::MakeGrammar("SA", "a", EMPTY_SYMBOL, {"S->aA", "A->@"});
  CGrammar twoKinds = Grammar("S->aS|@");
  twoKinds.m_nLinearity = LIN_BOTH;  // no grammar's linearity, only a record edited by hand
  const BadCase cases[] = {
      {"no start variable, first", noStart, Grammar("S->a"), "First grammar: The grammar has no start variable."},
      {"no start variable, second", Grammar("S->a"), noStart, "Second grammar: The grammar has no start variable."},
      {"unknown linearity", twoKinds, Grammar("S->a"),
       "First grammar: The grammar is neither right-linear nor left-linear."},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.title);
    CLanguageComparisonResult result;
    result.m_strCounterexample = "unchanged";
    CString reason;
    EXPECT_FALSE(CLanguageComparison::CompareGrammars(c.first, c.second, result, reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(result.m_strCounterexample, "unchanged");
  }
}

TEST(LanguageComparison, RunAwayConstructionIsRefusedWithinItsLimits) {
  // The 12th symbol from the end is a: 4096 states, more than the limit.
  std::string text = "S->aS|bS|aA";
  const std::string chain = "ABCDEFGHIJKL";
  for (int i = 0; i + 1 < 11; ++i) {
    text += std::string(", ") + chain[static_cast<std::size_t>(i)] + "->a" + chain[static_cast<std::size_t>(i) + 1] +
            "|b" + chain[static_cast<std::size_t>(i) + 1];
  }
  text += ", K->a|b";
  CLanguageLimits limits;
  limits.maxStates = 1000;
  CLanguageComparisonResult result;
  CString reason;
  EXPECT_FALSE(CLanguageComparison::CompareGrammars(Grammar("S->a"), Grammar(text), result, reason, limits));
  EXPECT_EQ(reason, "Second grammar: The automaton of this language needs more than 1000 states; it is not built.");
  limits = CLanguageLimits();
  limits.maxMembers = 5000;  // 2 symbols: a table of 5000 entries holds 2500 states
  EXPECT_FALSE(CLanguageComparison::CompareGrammars(Grammar("S->a"), Grammar(text), result, reason, limits));
  EXPECT_EQ(reason,
            "Second grammar: The automaton of this language is too large to build (its sets or its table "
            "would exceed 5000 entries).");
  EXPECT_TRUE(CLanguageComparison::CompareGrammars(Grammar("S->a"), Grammar(text), result, reason));
  EXPECT_EQ(result.m_nSecondStates, 4096);
  EXPECT_EQ(result.m_strCounterexample, "a");
  EXPECT_EQ(result.m_nSide, SIDE_FIRST);
}

TEST(LanguageComparison, CutShortDfaRecordIsRefused) {
  CDfa dfa;
  dfa.m_bTruncated = true;
  CLanguageDfa form;
  CString reason;
  EXPECT_FALSE(LanguageOfDfaRecord(dfa, form, reason));
  EXPECT_EQ(reason, "The DFA was cut short at 1000 states and is not complete.");
}

}  // namespace
