// Expressions to minimal DFAs: the sizes of textbook examples, and every
// short string answered as the expression answers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "ExpressionOracle.h"
#include "conversion/MinimalDfa.h"
#include "expression/ExpressionParser.h"

namespace {

struct SizeCase {
  const char* text;
  int states;  // live states of the minimal DFA (no dead state)
  int finals;
};

// Textbook expressions and the size of their minimal DFA, the dead state
// not counted; the empty language is one state that accepts nothing.
const std::vector<SizeCase> kSizes = {
    {"(a+b)*abb", 4, 1},
    {"a*b*", 2, 2},
    {"(ab)*", 2, 1},
    {"(a+b)*", 1, 1},
    {"a*(ba*)*", 1, 1},
    {"a(a+b)*b", 3, 1},
    {"(a+b)*a(a+b)", 4, 2},
    {"(a+b)*a(a+b)(a+b)", 8, 4},
    {"(a+b)*(aa+bb)(a+b)*", 4, 1},
    {"a*ba*ba*", 3, 1},
    {"(b*ab*a)*b*", 2, 1},
    {"(a+ba)*(@+b)", 2, 2},
    {"ab+ba", 4, 1},
    {"(aa)*", 2, 1},
    {"(aaa)*+(aa)*", 6, 4},
    {"(a+b)*b(a+b)*", 2, 1},
    {"@", 1, 1},
    {"\u2205", 1, 0},
    {"a\u2205+\u2205*", 1, 1},
    {"(a\u2205)*b", 2, 1},
    {"((a+b)(a+b))*", 2, 1},
    {"(a+b)*aba", 4, 1},
};

CMinimalDfa DfaOf(const char* text) {
  CExpression e;
  CString reason;
  EXPECT_TRUE(CExpressionParser().Parse(text, e, reason)) << text << ": " << reason;
  CMinimalDfa dfa;
  EXPECT_TRUE(CMinimalDfa::FromExpression(e, dfa, reason)) << text << ": " << reason;
  return dfa;
}

TEST(MinimalDfaTest, TextbookExpressionsHaveTheirMinimalSizes) {
  for (const SizeCase& c : kSizes) {
    const CMinimalDfa dfa = DfaOf(c.text);
    int finals = 0;
    for (int s = 0; s < dfa.m_nStates; ++s) {
      finals += dfa.IsFinal(s) ? 1 : 0;
    }
    EXPECT_EQ(dfa.m_nStates, c.states) << c.text;
    EXPECT_EQ(finals, c.finals) << c.text;
  }
}

TEST(MinimalDfaTest, AlphabetFollowsTheFirstAppearanceOfEachLetter) {
  EXPECT_EQ(DfaOf("c(ba+c)*a").m_strSymbols, "cba");
  EXPECT_EQ(DfaOf("(a\u2205)*b").m_strSymbols, "ab");
}

// Differential: the DFA and the span oracle agree on every string up to
// length 8 over the expression's letters.
TEST(MinimalDfaTest, AcceptsExactlyWhatTheExpressionMatches) {
  for (const SizeCase& c : kSizes) {
    CExpression e;
    CString reason;
    ASSERT_TRUE(CExpressionParser().Parse(c.text, e, reason));
    const CMinimalDfa dfa = DfaOf(c.text);
    for (const std::string& s : AllStrings(dfa.m_strSymbols.empty() ? "a" : dfa.m_strSymbols, 8)) {
      ASSERT_EQ(dfa.Accepts(s), ExpressionMatches(e, s)) << c.text << " on '" << s << "'";
    }
  }
}

TEST(MinimalDfaTest, EqualLanguagesGiveEqualTables) {
  const CMinimalDfa a = DfaOf("(a+b)*abb");
  const CMinimalDfa same = DfaOf("(a*b)*a*ab(b+∅)");
  const CMinimalDfa other = DfaOf("(a+b)*bab");
  EXPECT_EQ(a.m_next, same.m_next);
  EXPECT_EQ(a.m_final, same.m_final);
  EXPECT_NE(a.m_next, other.m_next);
}

TEST(MinimalDfaTest, TooManySubsetsAreRefusedWithAReason) {
  std::string text = "(a+b)*a";
  for (int i = 0; i < 10; ++i) {
    text += "(a+b)";
  }
  CExpression e;
  CString reason;
  ASSERT_TRUE(CExpressionParser().Parse(text, e, reason));
  CMinimalDfa dfa;
  EXPECT_FALSE(CMinimalDfa::FromExpression(e, dfa, reason));
  EXPECT_EQ(reason, "The automaton needs more than 1000 states.");
}

}  // namespace
