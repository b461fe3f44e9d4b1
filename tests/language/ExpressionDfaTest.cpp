// Expressions to minimal DFAs: the sizes of textbook examples, every short
// string answered as the expression answers it, automata beyond the
// display limit, and a union of letters as one position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "../conversion/ExpressionOracle.h"
#include "conversion/ExpressionToGrammar.h"
#include "expression/ExpressionParser.h"
#include "expression/GlushkovAutomaton.h"
#include "language/LanguageBuilder.h"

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

CLanguageDfa DfaOf(const std::string& text) {
  CExpression e;
  CString reason;
  EXPECT_TRUE(CExpressionParser().Parse(text, e, reason)) << text << ": " << reason;
  CLanguageDfa dfa;
  EXPECT_TRUE(CLanguageBuilder::MinimalFromExpression(e, dfa, reason)) << text << ": " << reason;
  return dfa;
}

// A state that accepts nothing, whatever follows: the complete minimal DFA
// has at most one, the dead state.
bool IsDead(const CLanguageDfa& dfa, int state) {
  if (dfa.IsFinal(state)) {
    return false;
  }
  for (int c = 0; c < dfa.Symbols(); ++c) {
    if (dfa.Next(state, c) != state) {
      return false;
    }
  }
  return true;
}

TEST(MinimalDfaTest, TextbookExpressionsHaveTheirMinimalSizes) {
  for (const SizeCase& c : kSizes) {
    const CLanguageDfa dfa = DfaOf(c.text);
    int finals = 0;
    int dead = 0;
    for (int s = 0; s < dfa.m_nStates; ++s) {
      finals += dfa.IsFinal(s) ? 1 : 0;
      dead += IsDead(dfa, s) ? 1 : 0;
    }
    ASSERT_LE(dead, 1) << c.text;
    // The empty language keeps its one (dead) state.
    EXPECT_EQ(std::max(dfa.m_nStates - dead, 1), c.states) << c.text;
    EXPECT_EQ(finals, c.finals) << c.text;
  }
}

TEST(MinimalDfaTest, AlphabetHoldsEveryLetterOfTheExpression) {
  EXPECT_EQ(DfaOf("c(ba+c)*a").m_alphabet, "abc");
  EXPECT_EQ(DfaOf("(a\u2205)*b").m_alphabet, "ab");
}

TEST(MinimalDfaTest, GrammarTerminalsFollowTheFirstAppearanceOfEachLetter) {
  for (const auto& [text, terminals] :
       std::vector<std::pair<const char*, const char*>>{{"c(ba+c)*a", "cba"}, {"(a\u2205)*b", "ab"}, {"b*a", "ba"}}) {
    CGrammar grammar;
    CString reason;
    ASSERT_TRUE(ExpressionToGrammar(CString(text), grammar, reason)) << text << ": " << reason;
    EXPECT_EQ(CString(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals), terminals) << text;
  }
}

// Differential: the DFA and the span oracle agree on every string up to
// length 8 over the expression's letters.
TEST(MinimalDfaTest, AcceptsExactlyWhatTheExpressionMatches) {
  for (const SizeCase& c : kSizes) {
    CExpression e;
    CString reason;
    ASSERT_TRUE(CExpressionParser().Parse(c.text, e, reason));
    const CLanguageDfa dfa = DfaOf(c.text);
    for (const std::string& s : AllStrings(dfa.m_alphabet.empty() ? "a" : dfa.m_alphabet, 8)) {
      ASSERT_EQ(dfa.Accepts(s), ExpressionMatches(e, s)) << c.text << " on '" << s << "'";
    }
  }
}

TEST(MinimalDfaTest, EqualLanguagesGiveEqualTables) {
  const CLanguageDfa a = DfaOf("(a+b)*abb");
  const CLanguageDfa same = DfaOf("(a*b)*a*ab(b+∅)");
  const CLanguageDfa other = DfaOf("(a+b)*bab");
  EXPECT_EQ(a.m_next, same.m_next);
  EXPECT_EQ(a.m_final, same.m_final);
  EXPECT_NE(a.m_next, other.m_next);
}

// The k-th symbol from the end: 2^(k+1) states for k = 10, beyond the
// display limit, built whole.
TEST(MinimalDfaTest, AutomataBeyondTheDisplayLimitAreBuilt) {
  std::string text = "(a+b)*a";
  for (int i = 0; i < 10; ++i) {
    text += "(a+b)";
  }
  EXPECT_EQ(DfaOf(text).m_nStates, 2048);
}

// A subset automaton of more than 1000 states whose minimal DFA is small:
// the grammar is that of the minimal DFA.
TEST(MinimalDfaTest, ALargeSubsetAutomatonWithASmallMinimalDfaGivesItsGrammar) {
  std::string text = "(a+b)*a";
  for (int i = 0; i < 10; ++i) {
    text += "(a+b)";
  }
  text += "+(a+b)*";
  EXPECT_EQ(DfaOf(text).m_nStates, 1);
  CGrammar grammar;
  CString reason;
  ASSERT_TRUE(ExpressionToGrammar(CString(text), grammar, reason)) << reason;
  EXPECT_EQ(grammar.GetProductionCount(), 3);
}

// A union of single letters is one position reading any of them; a union
// with anything else in it is not.
TEST(PositionAutomatonTest, AUnionOfLettersIsOnePosition) {
  for (const auto& [text, positions] : std::vector<std::pair<const char*, int>>{
           {"(a+b)*", 1}, {"(a+b+a)*a(b+a)", 3}, {"(a+bc)*", 3}, {"(a+@)*", 1}, {"(a+b*)", 2}, {"a+b+\u2205", 2}}) {
    CExpression e;
    CString reason;
    ASSERT_TRUE(CExpressionParser().Parse(text, e, reason)) << text << ": " << reason;
    CGlushkovAutomaton automaton;
    ASSERT_TRUE(automaton.Build(e, reason)) << text << ": " << reason;
    EXPECT_EQ(automaton.Positions(), positions) << text;
  }
}

// A star over 499 letters, 26 of them distinct and repeated: one position
// labelled with the 26 letters in order of first appearance, a move into it
// from each state, and the minimal DFA and grammar of the star over the 26.
TEST(PositionAutomatonTest, AStarOverRepeatedLettersIsOnePositionWithTheSameMinimalDfa) {
  std::string distinct;
  std::string text = "(";
  for (int i = 0; i < 499; ++i) {
    const char c = static_cast<char>('a' + (i * 7) % 26);
    if (distinct.find(c) == std::string::npos) {
      distinct += c;
    }
    text += i == 0 ? "" : "+";
    text += c;
  }
  text += ")*";
  std::string plain = "(";
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    plain += (i == 0 ? "" : "+") + std::string(1, distinct[i]);
  }
  plain += ")*";

  CExpression e;
  CString reason;
  ASSERT_TRUE(CExpressionParser().Parse(text, e, reason)) << reason;
  CGlushkovAutomaton automaton;
  ASSERT_TRUE(automaton.Build(e, reason)) << reason;
  ASSERT_EQ(automaton.Positions(), 1);
  EXPECT_EQ(automaton.Letters(1), distinct);
  EXPECT_EQ(automaton.Alphabet(), distinct);
  EXPECT_EQ(automaton.Moves().size(), 2u);
  EXPECT_TRUE(automaton.IsFinal(0));
  EXPECT_TRUE(automaton.IsFinal(1));

  const CLanguageDfa dfa = DfaOf(text);
  const CLanguageDfa expected = DfaOf(plain);
  EXPECT_EQ(dfa.m_alphabet, expected.m_alphabet);
  EXPECT_EQ(dfa.m_next, expected.m_next);
  EXPECT_EQ(dfa.m_final, expected.m_final);
  EXPECT_EQ(dfa.m_nStates, 1);

  CGrammar grammar;
  CGrammar expectedGrammar;
  ASSERT_TRUE(ExpressionToGrammar(CString(text), grammar, reason)) << reason;
  ASSERT_TRUE(ExpressionToGrammar(CString(plain), expectedGrammar, reason)) << reason;
  EXPECT_EQ(CString(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals), distinct);
  ASSERT_EQ(grammar.GetProductionCount(), expectedGrammar.GetProductionCount());
  for (int i = 0; i < grammar.GetProductionCount(); ++i) {
    EXPECT_EQ(grammar.GetProduction(i), expectedGrammar.GetProduction(i)) << i;
  }
}

}  // namespace
