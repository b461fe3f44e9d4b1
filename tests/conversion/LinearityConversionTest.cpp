// Left-linear to right-linear and back: exact results for small grammars,
// refusals, and random grammars whose languages must stay the same on
// every string up to length 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "conversion/LinearityConversion.h"

namespace {

std::string Productions(const CGrammar& g) {
  std::string text = std::string(1, g.m_chStart) + ":";
  for (int i = 0; i < g.GetProductionCount(); ++i) {
    text += " " + g.GetProduction(i);
  }
  return text;
}

TEST(LinearityConversionTest, SmallGrammarsConvertAsTheTextbookDoes) {
  CGrammar result;
  CString reason;
  // a b* as left-linear: S->Sb | a.  Read forwards: the new start reads a.
  ASSERT_TRUE(ConvertToRightLinear(MakeGrammar("S", "ab", 'S', {"S->Sb", "S->a"}), result, reason)) << reason;
  EXPECT_EQ(Productions(result), "A: A->aS S->bS S->@");
  EXPECT_EQ(result.GetLinearity(), LIN_RIGHT);
  // a b* as right-linear: S->aA, A->bA, A->@.
  ASSERT_TRUE(ConvertToLeftLinear(MakeGrammar("SA", "ab", 'S', {"S->aA", "A->bA", "A->@"}), result, reason)) << reason;
  // The old start, which only began words, is folded away: S = a + Ab.
  EXPECT_EQ(Productions(result), "S: S->a S->Ab A->a A->Ab");
  EXPECT_EQ(result.GetLinearity(), LIN_LEFT);
  // Long words are read backwards on the other side.
  ASSERT_TRUE(ConvertToLeftLinear(MakeGrammar("S", "abc", 'S', {"S->abcS", "S->cb"}), result, reason)) << reason;
  EXPECT_EQ(Productions(result), "A: A->Scb S->Sabc S->@");
}

TEST(LinearityConversionTest, GrammarsOfTheTargetKindStayAsTheyAre) {
  const CGrammar right = MakeGrammar("SA", "ab", 'S', {"S->aA", "A->b"});
  const CGrammar either = MakeGrammar("S", "ab", 'S', {"S->ab", "S->@"});
  CGrammar result;
  CString reason;
  ASSERT_TRUE(ConvertToRightLinear(right, result, reason));
  EXPECT_EQ(Productions(result), Productions(right));
  ASSERT_TRUE(ConvertToLeftLinear(either, result, reason));
  EXPECT_EQ(Productions(result), Productions(either));
}

TEST(LinearityConversionTest, RefusesWithAReasonAndChangesNothing) {
  CGrammar noStart = MakeGrammar("SA", "a", EMPTY_SYMBOL, {"S->Aa", "A->a"});
  CGrammar result = MakeGrammar("S", "b", 'S', {"S->b"});
  CString reason;
  EXPECT_FALSE(ConvertToRightLinear(noStart, result, reason));
  EXPECT_EQ(reason, "The grammar has no start variable.");
  EXPECT_EQ(Productions(result), "S: S->b");
}

// 26 variables in a left-linear chain, b a^25 a*: the direct reading
// needs a 27th variable (the start loops, so it stays), and the minimal
// DFA's grammar, with its chain folded, fits.
TEST(LinearityConversionTest, FallsBackToTheMinimalDfaWhenTheDirectReadingDoesNotFit) {
  const std::string letters = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  std::vector<std::string> productions;
  for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
    productions.push_back(std::string(1, letters[i]) + "->" + letters[i + 1] + "a");
  }
  productions.push_back("Z->b");
  productions.push_back("S->Sa");
  const CGrammar source = MakeGrammar(letters, "ab", 'S', productions);
  CGrammar result;
  CString reason;
  ASSERT_TRUE(ConvertToRightLinear(source, result, reason)) << reason;
  EXPECT_EQ(Productions(result), "S: S->b" + std::string(25, 'a') + "A A->aA A->@");
}

// Differential: the grammar and its conversion derive the same strings.
void ExpectSameLanguage(const CGrammar& a, const CGrammar& b, const std::string& what) {
  const std::string terminals(a.m_terminals, a.m_terminals + a.m_nTerminals);
  for (const std::string& s : AllStrings(terminals, 10)) {
    int depth = 0;
    std::vector<int> path;
    const bool inA = a.Derives(s, depth, path);
    depth = 0;
    ASSERT_EQ(inA, b.Derives(s, depth, path)) << what << " on '" << s << "'\n"
                                              << Productions(a) << "\n"
                                              << Productions(b);
  }
}

TEST(LinearityConversionTest, RandomGrammarsKeepTheirLanguageBothWays) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const CGrammar source = RandomGrammar(random, round % 2 == 0);
    if (source.GetStart() == EMPTY_SYMBOL) {
      continue;
    }
    CGrammar left;
    CGrammar right;
    CString reason;
    ASSERT_TRUE(ConvertToLeftLinear(source, left, reason)) << reason;
    EXPECT_NE(left.GetLinearity(), LIN_RIGHT);
    ExpectSameLanguage(source, left, "to left, round " + std::to_string(round));
    ASSERT_TRUE(ConvertToRightLinear(left, right, reason)) << reason;
    EXPECT_NE(right.GetLinearity(), LIN_LEFT);
    ExpectSameLanguage(source, right, "back to right, round " + std::to_string(round));
  }
}

}  // namespace
