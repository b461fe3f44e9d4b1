// Classification, IsTerminating and Consume of single productions.
#include <gtest/gtest.h>

#include "grammar/Grammar.h"

namespace {

CProduction Make(const CString& left, const CString& right) {
  CProduction p;
  p.m_strLeft = left;
  p.m_strRight = right;
  return p;
}

struct ClassCase {
  CString left;
  CString right;
  int expected;
};

const ClassCase kClassCases[] = {
    // Rule 1: the left side must be one character.
    {"AB", "a", LIN_NONE},
    {"AB", "@", LIN_NONE},
    {"", "a", LIN_NONE},
    // Rule 2: '@' first.
    {"A", "@", LIN_BOTH},
    {"A", "@a", LIN_NONE},
    {"A", "@@", LIN_NONE},
    // Rule 3: a unit production.
    {"A", "B", LIN_NONE},
    // Rule 4: a capital first, then only small letters.
    {"A", "Ba", LIN_LEFT},
    {"A", "Bab", LIN_LEFT},
    {"A", "BC", LIN_NONE},
    {"A", "Ba@", LIN_NONE},
    {"A", "BaB", LIN_NONE},
    // Rule 5: small letters in between, the last one decides.
    {"A", "a", LIN_BOTH},
    {"A", "abc", LIN_BOTH},
    {"A", "aB", LIN_RIGHT},
    {"A", "abB", LIN_RIGHT},
    {"A", "aBa", LIN_NONE},
    {"A", "aBC", LIN_NONE},
    {"A", "a@B", LIN_NONE},
    {"A", "a@", LIN_BOTH},
    // Rule 5 does not look at the first character.
    {"A", ">b", LIN_BOTH},
    {"A", ">B", LIN_RIGHT},
    // An empty right side is not linear.
    {"A", "", LIN_NONE},
    {"", "", LIN_NONE},
};

TEST(Production, ClassifyFollowsTheFirstRuleThatApplies) {
  for (const ClassCase& c : kClassCases) {
    SCOPED_TRACE(c.left + "->" + c.right);
    EXPECT_EQ(Make(c.left, c.right).Classify(), c.expected);
  }
}

TEST(Production, IsTerminatingMeansNoCapitalOnTheRight) {
  EXPECT_TRUE(Make("A", "ab").IsTerminating());
  EXPECT_TRUE(Make("A", "@").IsTerminating());
  EXPECT_TRUE(Make("A", "").IsTerminating());
  EXPECT_FALSE(Make("A", "aB").IsTerminating());
  EXPECT_FALSE(Make("A", "Ba").IsTerminating());
}

TEST(Production, TextFormJoinsTheSidesWithTheArrow) {
  EXPECT_EQ(Make("S", "@").GetText(), "S->@");
  EXPECT_EQ(Make("A", "aB").GetText(), "A->aB");
  EXPECT_EQ(CProduction().GetText(), "->");
}

const CString kLongA(299, 'a');
const CString kLongB(299, 'b');

struct ConsumeCase {
  CString right;
  CString rest;
  bool ok;
  bool complete;  // meaningful only when ok
  CString restAfter;
  char variable;  // '?' when Consume must leave it alone
};

const ConsumeCase kConsumeCases[] = {
    // The worked examples.
    {"aB", "abb", true, false, "bb", 'B'},
    {"Ba", "abba", true, false, "abb", 'B'},
    {"ab", "ab", true, true, "ab", '?'},
    {"ab", "abb", false, false, "abb", '?'},
    {"@", "", true, true, "", '?'},
    {"aB", "a", true, false, "", 'B'},
    // The refusals; the variable may already be set.
    {"Bab", "b", false, false, "b", 'B'},
    {"aB", "b", false, false, "b", 'B'},
    // An empty rest is produced only by "@".
    {"ab", "", false, false, "", '?'},
    {"aB", "", false, false, "", '?'},
    {"@", "a", false, false, "a", '?'},
    // Left-linear shape: a suffix is cut off.
    {"Ba", "a", true, false, "", 'B'},
    {"Bab", "aab", true, false, "a", 'B'},
    {"Bab", "ab", true, false, "", 'B'},
    {"Ba", "ab", false, false, "ab", 'B'},
    // Right-linear shape: a prefix is cut off.
    {"abB", "abab", true, false, "ab", 'B'},
    {"abB", "ab", true, false, "", 'B'},
    {"abB", "a", false, false, "a", 'B'},
    {"aB", "ab", true, false, "b", 'B'},
    {"a", "b", false, false, "b", '?'},
    // A unit production consumes nothing and hands the rest on.
    {"B", "ab", true, false, "ab", 'B'},
    // Right sides no checked text gives: refused, never read out of range.
    {"Ba", "xBa", false, false, "xBa", 'B'},
    {"", "a", false, false, "a", '?'},
    {"", "", false, false, "", '?'},
    // Long rests.
    {"aB", "a" + kLongB, true, false, kLongB, 'B'},
    {"Bb", kLongA + "b", true, false, kLongA, 'B'},
    {kLongA + "B", kLongA + "a", true, false, "a", 'B'},
    {"B" + kLongA, kLongA + "a", true, false, "a", 'B'},
    {kLongA + "a", kLongA + "a", true, true, kLongA + "a", '?'},
    {kLongA + "B", kLongB + "b", false, false, kLongB + "b", 'B'},
};

TEST(Production, ConsumeTakesOneBackwardStep) {
  for (const ConsumeCase& c : kConsumeCases) {
    SCOPED_TRACE("A->" + c.right.substr(0, 8) + " on rest " + c.rest.substr(0, 8) + " of " +
                 std::to_string(c.rest.size()));
    // `complete` must be left alone on refusal, whatever it held before.
    for (bool before : {false, true}) {
      CString rest = c.rest;
      bool complete = before;
      char variable = '?';
      EXPECT_EQ(Make("A", c.right).Consume(rest, complete, variable), c.ok);
      EXPECT_EQ(rest, c.restAfter);
      EXPECT_EQ(complete, c.ok ? c.complete : before);
      EXPECT_EQ(variable, c.variable);
    }
  }
}

}  // namespace
