// Expressions to right-linear grammars: the exact grammar of a textbook
// example, folding of chains, and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/ExpressionToGrammar.h"

namespace {

// The grammar in one text: variables, terminals, start, then productions.
std::string Describe(const CGrammar& g) {
  std::string text = std::string(g.m_variables, g.m_variables + g.m_nVariables) + " / " +
                     std::string(g.m_terminals, g.m_terminals + g.m_nTerminals) + " / " + g.m_chStart;
  for (int i = 0; i < g.GetProductionCount(); ++i) {
    text += "\n" + g.GetProduction(i);
  }
  return text;
}

struct GrammarCase {
  const char* expression;
  const char* grammar;
};

TEST(ExpressionToGrammarTest, OneVariablePerLiveStateOfTheMinimalDfa) {
  const std::vector<GrammarCase> cases = {
      {"(a+b)*abb", "SABC / ab / S\nS->aA\nS->bS\nA->aA\nA->bB\nB->aA\nB->bC\nC->aA\nC->bS\nC->@"},
      // Terminals in order of first appearance; the dead state is dropped.
      {"ba*", "SA / ba / S\nS->bA\nA->aA\nA->@"},
      {"@", "S /  / S\nS->@"},
      {"\u2205", "S /  / S"},
      {"a\u2205+b", "SA / ab / S\nS->bA\nA->@"},
      // The variables skip S after R.
      {"abcdefghijklmnopqrs",
       "SABCDEFGHIJKLMNOPQRT / abcdefghijklmnopqrs / S\nS->aA\nA->bB\nB->cC\nC->dD\nD->eE\n"
       "E->fF\nF->gG\nG->hH\nH->iI\nI->jJ\nJ->kK\nK->lL\nL->mM\nM->nN\nN->oO\nO->pP\n"
       "P->qQ\nQ->rR\nR->sT\nT->@"},
  };
  for (const GrammarCase& c : cases) {
    CGrammar g;
    CString reason;
    ASSERT_TRUE(ExpressionToGrammar(CString(c.expression), g, reason)) << c.expression << ": " << reason;
    EXPECT_EQ(Describe(g), c.grammar) << c.expression;
  }
}

TEST(ExpressionToGrammarTest, ChainsAreFoldedWhenTheGrammarWouldNotFit) {
  CGrammar g;
  CString reason;
  // 30 states in a row: the 28 inner ones fold into one right side.
  ASSERT_TRUE(ExpressionToGrammar(CString("abcdefghijklmnopqrstuvwxyzabc"), g, reason)) << reason;
  EXPECT_EQ(Describe(g), "SA / abcdefghijklmnopqrstuvwxyz / S\nS->abcdefghijklmnopqrstuvwxyzabcA\nA->@");
  // A loop of 40 states through the start: the 39 inner ones fold.
  ASSERT_TRUE(ExpressionToGrammar(CString("(" + std::string(40, 'a') + ")*"), g, reason)) << reason;
  EXPECT_EQ(Describe(g), "S / a / S\nS->" + std::string(40, 'a') + "S\nS->@");
}

TEST(ExpressionToGrammarTest, RefusesWhatNoGrammarCanHoldAndChangesNothing) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"(a+b)*a(a+b)(a+b)(a+b)(a+b)(a+b)",
       "The smallest right-linear grammar of this language needs 64 variables and 160 productions; a grammar "
       "holds at most 26 variables and 100 productions."},
      {"a+", "expected a symbol or '(' after '+' at column 3"},
      // Beyond the display limit, the minimal DFA is still built.
      {"(a+b)*a(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)",
       "The smallest right-linear grammar of this language needs 2048 variables and 5120 productions; a grammar "
       "holds at most 26 variables and 100 productions."},
      {"(a+b)*a" +
           [] {
             std::string tail;
             for (int i = 0; i < 18; ++i) {
               tail += "(a+b)";
             }
             return tail;
           }(),
       "The automaton of this language needs more than 250000 states; it is not built."},
  };
  for (const auto& [text, message] : bad) {
    CGrammar g;
    CString reason;
    ASSERT_TRUE(ExpressionToGrammar(CString("ab"), g, reason));
    const std::string before = Describe(g);
    EXPECT_FALSE(ExpressionToGrammar(text, g, reason)) << text;
    EXPECT_EQ(reason, message) << text;
    EXPECT_EQ(Describe(g), before) << text;
  }
}

TEST(ExpressionToGrammarTest, TheGrammarIsOneTheProgramAccepts) {
  CGrammar g;
  CString reason;
  ASSERT_TRUE(ExpressionToGrammar(CString("(a+b)*abb"), g, reason));
  EXPECT_EQ(g.GetLinearity(), LIN_RIGHT);
  int depth = 0;
  std::vector<int> path;
  EXPECT_TRUE(g.Derives("babb", depth, path));
  EXPECT_FALSE(g.Derives("abba", depth, path));
}

}  // namespace

namespace {

TEST(SmallestGrammarTest, IsTheGrammarOfTheMinimalDfaForEitherLinearity) {
  CGrammar g;
  CString reason;
  CGrammar redundant;
  for (char v : std::string("SAB")) redundant.AddVariable(v);
  for (char t : std::string("ab")) redundant.AddTerminal(t);
  redundant.SetStart('S');
  for (const char* p : {"S->aA", "S->aB", "A->bA", "B->bB", "A->@", "B->@"}) {
    ASSERT_TRUE(redundant.AddProduction(p, reason)) << reason;
  }
  ASSERT_TRUE(SmallestGrammar(redundant, g, reason)) << reason;
  EXPECT_EQ(Describe(g), "SA / ab / S\nS->aA\nA->bA\nA->@");

  CGrammar left;
  left.AddVariable('S');
  left.AddTerminal('a');
  left.AddTerminal('b');
  left.SetStart('S');
  ASSERT_TRUE(left.AddProduction("S->Sb", reason));
  ASSERT_TRUE(left.AddProduction("S->a", reason));
  ASSERT_TRUE(SmallestGrammar(left, g, reason)) << reason;
  EXPECT_EQ(Describe(g), "SA / ab / S\nS->aA\nA->bA\nA->@");

  CGrammar noStart;
  noStart.AddVariable('S');
  ASSERT_TRUE(SmallestGrammar(left, g, reason));
  EXPECT_FALSE(SmallestGrammar(noStart, g, reason));
  EXPECT_EQ(reason, "The grammar has no start variable.");
  EXPECT_EQ(Describe(g), "SA / ab / S\nS->aA\nA->bA\nA->@");
}

}  // namespace
