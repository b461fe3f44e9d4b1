// Expressions to right-linear grammars: the exact grammar of a textbook
// example, folding of chains, and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "conversion/ExpressionToGrammar.h"
#include "expression/ExpressionParser.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"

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
  const auto repeat = [](const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
      text += part;
    }
    return text;
  };
  const std::vector<std::pair<std::string, std::string>> bad = {
      {repeat("(a+b)", 27),
       "The grammar of this language's minimal DFA needs 28 variables and 55 productions and the smallest grammar "
       "found needs 27 variables and 54 productions; a grammar holds at most 26 variables and 100 productions."},
      {"a+", "expected a symbol or '(' after '+' at column 3"},
      // Beyond the automaton budget the minimal DFA is not built; the
      // nondeterministic forms are still tried.
      {"(a+b)*a" + repeat("(a+b)", 26),
       "The automaton of this language needs more than 250000 states; it is not built and the smallest grammar "
       "found needs 27 variables and 55 productions; a grammar holds at most 26 variables and 100 productions."},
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

// When the minimal DFA's grammar does not fit, the smallest grammar found
// is given: the k-th letter from the end needs 2^k DFA states but k
// variables.
TEST(ExpressionToGrammarTest, TooLargeForTheMinimalDfaTheSmallestFoundIsGiven) {
  const std::vector<GrammarCase> cases = {
      {"(a+b)*a(a+b)(a+b)(a+b)(a+b)",
       "SABCD / ab / S\nS->aS\nS->aA\nS->bS\nA->aB\nA->bB\nB->aC\nB->bC\nC->aD\nC->bD\nD->a\nD->b"},
      // 2048 DFA states, and far beyond the automaton budget.
      {"(a+b)*a(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)", nullptr},
      {"(a+b)*a(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)", nullptr},
  };
  for (const GrammarCase& c : cases) {
    CGrammar g;
    CString reason;
    ASSERT_TRUE(ExpressionToGrammar(CString(c.expression), g, reason)) << c.expression << ": " << reason;
    if (c.grammar != nullptr) {
      EXPECT_EQ(Describe(g), c.grammar) << c.expression;
    }
    // The language, string by string up to length 10 (the DFA of the
    // longest expression cannot be built).
    const int k = static_cast<int>(std::count(c.expression, c.expression + std::strlen(c.expression), '(')) - 1;
    for (const std::string& s : AllStrings("ab", 10)) {
      const std::size_t n = s.size();
      const bool inLanguage = n >= static_cast<std::size_t>(k + 1) && s[n - static_cast<std::size_t>(k) - 1] == 'a';
      int depth = 0;
      std::vector<int> path;
      ASSERT_EQ(g.Derives(s, depth, path), inLanguage) << c.expression << " on '" << s << "'";
    }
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

namespace {

TEST(SmallestGrammarTest, IsNeverLargerThanItsInput) {
  struct Case {
    const char* variables;
    std::vector<std::string> productions;
    const char* expected;  // nullptr: the input comes back as it is
  };
  const std::vector<Case> cases = {
      // The textbook grammar of "the fifth letter from the end is a": the
      // minimal DFA's grammar would need 32 variables.
      {"SABCD",
       {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->aC", "B->bC", "C->aD", "C->bD", "D->a", "D->b"},
       nullptr},
      // (a+b)*ab with 2 variables; the minimal DFA's has 3 and 7 productions.
      {"SA", {"S->aS", "S->bS", "S->aA", "A->b"}, nullptr},
      // Useless variables go; the final state without moves out is no variable.
      {"SABC", {"S->aA", "A->bB", "B->@", "C->aC"}, "SA / ab / S\nS->aA\nA->b"},
      // Two variables that simulate each other merge.
      {"SAB", {"S->aA", "S->bB", "A->aA", "A->b", "B->aB", "B->b"}, "SA / ab / S\nS->aA\nS->bA\nA->aA\nA->b"},
  };
  for (const Case& c : cases) {
    const CGrammar source = MakeGrammar(c.variables, "ab", 'S', c.productions);
    CGrammar g;
    CString reason;
    ASSERT_TRUE(SmallestGrammar(source, g, reason)) << reason;
    EXPECT_EQ(Describe(g), c.expected != nullptr ? std::string(c.expected) : Describe(source)) << c.productions[0];
  }
}

// Differential: on random grammars of both kinds, the smallest grammar found
// derives the same language (by the language comparison) and, for a
// right-linear source, has at most as many variables and productions.
TEST(SmallestGrammarTest, RandomGrammarsKeepTheirLanguageAndDoNotGrow) {
  std::mt19937 random(31);
  for (int round = 0; round < 200; ++round) {
    const CGrammar source = RandomGrammar(random, round % 2 == 0);
    CGrammar g;
    CString reason;
    if (!SmallestGrammar(source, g, reason)) {
      ASSERT_EQ(source.GetStart(), EMPTY_SYMBOL) << reason;
      continue;
    }
    CLanguageComparisonResult result;
    ASSERT_TRUE(CLanguageComparison::CompareGrammars(source, g, result, reason)) << reason;
    EXPECT_TRUE(result.m_bEquivalent) << "round " << round << ": " << Describe(source) << "\n->\n" << Describe(g);
    if (source.GetLinearity() != LIN_LEFT) {
      EXPECT_LE(g.GetVariableCount(), source.GetVariableCount()) << Describe(source);
      if (g.GetVariableCount() == source.GetVariableCount()) {
        EXPECT_LE(g.GetProductionCount(), source.GetProductionCount()) << Describe(source);
      }
    }
  }
}

}  // namespace
