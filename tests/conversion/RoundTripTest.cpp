// Expression -> grammar -> expression: the same language, checked on every
// string up to length 8, and expressions about as wide as a person writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "ExpressionOracle.h"
#include "conversion/ExpressionToGrammar.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionParser.h"
#include "expression/ExpressionPrinter.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"

namespace {

// Textbook expressions, written as a person writes them.
const std::vector<const char*> kTextbook = {
    "(a+b)*abb",
    "a*b*",
    "(ab)*",
    "(a+b)*",
    "a(a+b)*b",
    "(a+b)*a(a+b)",
    "(a+b)*a(a+b)(a+b)",
    "(a+b)*(aa+bb)(a+b)*",
    "a*ba*ba*",
    "(b*ab*a)*b*",
    "(a+ba)*(@+b)",
    "ab+ba",
    "(aa)*",
    "(aaa)*+(aa)*",
    "(a+b)*b(a+b)*",
    "@",
    "\u2205",
    "a(ba)*",
    "(a+b)*aba",
    "(a*ba*b)*a*",
    "a*+b*",
    "(ab+ba)*",
    "a(b+c)*a",
    "(0+1)",
    "(a+bc)*",
    "a*b+b*a",
    "(aab)*b",
    "(a+b)(a+b)(a+b)",
    "c*(a+bc*)*",
    "(a+b)*abab(a+b)*",
};

TEST(RoundTripTest, ExpressionToGrammarToExpressionKeepsTheLanguage) {
  for (const char* text : kTextbook) {
    CExpression original;
    CString reason;
    if (!CExpressionParser().Parse(text, original, reason)) {
      continue;  // "(0+1)" is the refused one: digits are no terminals
    }
    CGrammar grammar;
    ASSERT_TRUE(ExpressionToGrammar(original, grammar, reason)) << text << ": " << reason;
    CExpression back;
    ASSERT_TRUE(GrammarToExpression(grammar, back, reason)) << text << ": " << reason;
    CLanguageDfa dfa;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromExpression(original, dfa, reason));
    const std::string printed = CExpressionPrinter().Print(back);
    for (const std::string& s : AllStrings(dfa.m_alphabet.empty() ? "a" : dfa.m_alphabet, 8)) {
      ASSERT_EQ(ExpressionMatches(back, s), dfa.Accepts(s)) << text << " -> " << printed << " on '" << s << "'";
    }
    // The printed result reads back as itself.
    CExpression reread;
    ASSERT_TRUE(CExpressionParser().Parse(printed, reread, reason)) << printed << ": " << reason;
    EXPECT_EQ(CExpressionPrinter().Print(reread), printed);
  }
}

// In total, the expressions read back are at most 1.5 times as wide as the
// ones written by hand.
TEST(RoundTripTest, ResultsAreAboutAsWideAsHandWrittenOnes) {
  long long written = 0;
  long long produced = 0;
  std::string table;
  for (const char* text : kTextbook) {
    CExpression original;
    CString reason;
    if (!CExpressionParser().Parse(text, original, reason)) {
      continue;
    }
    CGrammar grammar;
    CExpression back;
    ASSERT_TRUE(ExpressionToGrammar(original, grammar, reason));
    ASSERT_TRUE(GrammarToExpression(grammar, back, reason));
    written += original.Width();
    produced += back.Width();
    table += std::string(text) + "  ->  " + CExpressionPrinter().Print(back) + "  (" +
             std::to_string(original.Width()) + " / " + std::to_string(back.Width()) + ")\n";
  }
  EXPECT_LE(2 * produced, 3 * written) << table;
  if (getenv("SHOW_WIDTHS")) std::cout << table << written << " " << produced << "\n";
  RecordProperty("written_width", static_cast<int>(written));
  RecordProperty("produced_width", static_cast<int>(produced));
}

// Textbook expressions held back from the work on state elimination (none
// of them was looked at while choosing its methods): the k-th letter from
// the end, substrings, counts, lengths, and the usual exercise shapes.
const std::vector<const char*> kHeldBack = {
    "(a+b)*a(a+b)(a+b)(a+b)",
    "(a+b)*a(a+b)(a+b)(a+b)(a+b)",
    "(a+b)*b(a+b)(a+b)",
    "(a+b)*bab(a+b)*",
    "(a+b)*abba(a+b)*",
    "(aa+ab+ba+bb)*",
    "a(aa)*",
    "b*(ab*ab*)*",
    "a*(ba*ba*)*",
    "(ab+ba)*a",
    "a*b*c*",
    "a*b*c*d*",
    "(a+b)*(ab+ba)",
    "b*ab*ab*ab*",
    "(a+b)(a+b)(a+b)(a+b)*",
    "(@+a+b)(@+a+b)",
    "(a+b)*aa",
    "aa(a+b)*",
    "a(a+b)*a+b(a+b)*b+a+b",
    "(b+ab)*(@+a)",
    "(a+bb)*",
    "(aab+abb)*",
    "(ab)*+(ba)*",
    "((a+b)(a+b)(a+b))*",
    "(a+b)*(aaa+bbb)(a+b)*",
    "c(a+b)*c",
    "(a+b)*a(a+b)*b(a+b)*",
    "(aa)*(bb)*b",
    "(a+ba*b)*",
    "(a+b)*abb",
};

// Over the held-back set, grammar -> expression is at most 1.5 times as wide
// as the textbook, and every expression has the language of its textbook
// form (by the language comparison).
TEST(RoundTripTest, HeldBackTextbookExpressionsComeBackAboutAsNarrow) {
  long long written = 0;
  long long produced = 0;
  std::string table;
  for (const char* text : kHeldBack) {
    CExpression original;
    CString reason;
    ASSERT_TRUE(CExpressionParser().Parse(text, original, reason)) << text << ": " << reason;
    CGrammar grammar;
    CExpression back;
    ASSERT_TRUE(ExpressionToGrammar(original, grammar, reason)) << text << ": " << reason;
    ASSERT_TRUE(GrammarToExpression(grammar, back, reason)) << text << ": " << reason;
    CLanguageDfa before;
    CLanguageDfa after;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromExpression(original, before, reason)) << reason;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromExpression(back, after, reason)) << reason;
    EXPECT_TRUE(CLanguageComparison::Compare(before, after).m_bEquivalent)
        << text << " -> " << CExpressionPrinter().Print(back);
    written += original.Width();
    produced += back.Width();
    table += std::string(text) + "  ->  " + CExpressionPrinter().Print(back) + "  (" +
             std::to_string(original.Width()) + " / " + std::to_string(back.Width()) + ")\n";
  }
  std::cout << "held-back textbook widths: written " << written << ", produced " << produced << ", ratio "
            << static_cast<double>(produced) / static_cast<double>(written) << "\n";
  if (getenv("SHOW_WIDTHS")) std::cout << table;
  EXPECT_LE(2 * produced, 3 * written) << table;
}

// The k-th letter from the end comes back as the textbook writes it.
TEST(RoundTripTest, TheKthLetterFromTheEndComesBackNarrow) {
  for (const char* text : {"(a+b)*a(a+b)(a+b)", "(a+b)*a(a+b)(a+b)(a+b)"}) {
    CGrammar grammar;
    CExpression back;
    CString reason;
    ASSERT_TRUE(ExpressionToGrammar(CString(text), grammar, reason)) << reason;
    ASSERT_TRUE(GrammarToExpression(grammar, back, reason)) << reason;
    EXPECT_EQ(CExpressionPrinter().Print(back), text);
  }
}

struct ExpressionCase {
  std::vector<std::string> productions;
  const char* variables;
  const char* expression;
};

TEST(RoundTripTest, GrammarsGiveShortExpressions) {
  const std::vector<ExpressionCase> cases = {
      {{"S->aS", "S->b"}, "S", "a*b"},
      {{"S->aA", "A->bS", "S->@"}, "SA", "(ab)*"},
      {{"S->Sa", "S->b"}, "S", "ba*"},
      {{"S->Ab", "A->Aa", "A->@"}, "SA", "a*b"},
      {{"S->aS"}, "S", "\u2205"},
      {{"S->ab", "S->ac"}, "S", "a(b+c)"},
      {{"S->@", "S->aS", "S->bS"}, "S", "(a+b)*"},
  };
  for (const ExpressionCase& c : cases) {
    const CGrammar g = MakeGrammar(c.variables, "abc", 'S', c.productions);
    CExpression e;
    CString reason;
    ASSERT_TRUE(GrammarToExpression(g, e, reason)) << reason;
    EXPECT_EQ(CExpressionPrinter().Print(e), c.expression) << c.productions[0];
  }
}

// Random grammars of both linearities: the expression matches exactly the
// strings the grammar derives, on every string up to length 8.
TEST(RoundTripTest, RandomGrammarsAndTheirExpressionsAgree) {
  std::mt19937 random(2024);
  for (int round = 0; round < 150; ++round) {
    const CGrammar g = RandomGrammar(random, round % 2 == 0);
    CExpression e;
    CString reason;
    if (!GrammarToExpression(g, e, reason)) {
      ASSERT_EQ(g.GetStart(), EMPTY_SYMBOL) << reason;
      continue;
    }
    const std::string terminals(g.m_terminals, g.m_terminals + g.m_nTerminals);
    for (const std::string& s : AllStrings(terminals, 8)) {
      int depth = 0;
      std::vector<int> path;
      ASSERT_EQ(ExpressionMatches(e, s), g.Derives(s, depth, path))
          << "round " << round << ": " << CExpressionPrinter().Print(e) << " on '" << s << "'";
    }
  }
}

// Differential, by the language comparison rather than on short strings:
// the expression of a random grammar of either kind, whichever automaton
// it was eliminated on, has exactly the grammar's language.
TEST(RoundTripTest, RandomGrammarsAndTheirExpressionsAreEquivalent) {
  std::mt19937 random(3104);
  for (int round = 0; round < 400; ++round) {
    const CGrammar g = RandomGrammar(random, round % 2 == 0);
    CExpression e;
    CString reason;
    if (!GrammarToExpression(g, e, reason)) {
      ASSERT_EQ(g.GetStart(), EMPTY_SYMBOL) << reason;
      continue;
    }
    CLanguageDfa ofGrammar;
    CLanguageDfa ofExpression;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(g, ofGrammar, reason)) << reason;
    ASSERT_TRUE(CLanguageBuilder::MinimalFromExpression(e, ofExpression, reason)) << reason;
    const CLanguageComparisonResult result = CLanguageComparison::Compare(ofGrammar, ofExpression);
    EXPECT_TRUE(result.m_bEquivalent) << "round " << round << ": " << CExpressionPrinter().Print(e) << " differs on '"
                                      << result.m_strCounterexample << "'";
  }
}

}  // namespace
