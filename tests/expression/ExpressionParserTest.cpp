// Reading and writing expressions: what is read, how it is written back,
// and every kind of refused text with its exact message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expression/ExpressionParser.h"
#include "expression/ExpressionPrinter.h"

namespace {

// One row of kPrinted: the text handed to the parser, and the exact text the printer must return
// for the tree read from it.
struct PrintCase {
  const char* text;
  const char* printed;
};

// Texts and how they are written back: no blanks, '+' for union, the
// fewest parentheses, associative groups flattened, nothing simplified.
const std::vector<PrintCase> kPrinted = {
    {"(a+b)*abb", "(a+b)*abb"},
    {" a | b ", "a+b"},
    {"a\u222Ab", "a+b"},
    {"((a))", "a"},
    {"(a+b)+c", "a+b+c"},
    {"a+(b+c)", "a+b+c"},
    {"a(bc)d", "abcd"},
    {"(ab)*", "(ab)*"},
    {"(a*)*", "a**"},
    {"a(b+c)*d", "a(b+c)*d"},
    {"(a+b)(c+d)", "(a+b)(c+d)"},
    {"((a+b)c)*", "((a+b)c)*"},
    {"\u03B5+\u03BBa", "@+@a"},
    {"@", "@"},
    {"\u2205", "\u2205"},
    {"\u2205*+a\u2205", "\u2205*+a\u2205"},
    {"a\tb *", "ab*"},
};

TEST(ExpressionParserTest, ReadsAndWritesTheTextbookNotation) {
  for (const PrintCase& c : kPrinted) {
    CExpression e;
    CString reason;
    CExpressionParser parser;
    // A fresh expression, reason and parser for every row keep the rows independent; when a row
    // the table expects to read is refused, its reason is printed with it.
    ASSERT_TRUE(parser.Parse(c.text, e, reason)) << c.text << ": " << reason;
    EXPECT_EQ(CExpressionPrinter().Print(e), c.printed) << c.text;
  }
}

// Reading what was printed must give a tree that SameTree matches with the first; for example
// "(a*)*" prints as "a**", which must read back as a star of a star, not as one star.
TEST(ExpressionParserTest, PrintedTextReadsBackAsTheSameTree) {
  for (const PrintCase& c : kPrinted) {
    CExpression first;
    CExpression second;
    CString reason;
    CExpressionParser parser;
    ASSERT_TRUE(parser.Parse(c.text, first, reason));
    const CString printed = CExpressionPrinter().Print(first);
    ASSERT_TRUE(parser.Parse(printed, second, reason)) << printed << ": " << reason;
    // Only the tree shapes are compared here; the printed text of the second tree is not checked
    // against the first.
    EXPECT_TRUE(first.SameTree(first.Root(), second, second.Root())) << c.text;
  }
}

TEST(ExpressionParserTest, UnionCanBeWrittenWithABar) {
  CExpression e;
  CString reason;
  ASSERT_TRUE(CExpressionParser().Parse("(a+b)*(c+@)", e, reason));
  CExpressionPrinter printer;
  // m_chUnion sets the character written for union; the tree is the same, so only each '+' becomes
  // '|', while the star, the parentheses and '@' are written as before.
  printer.m_chUnion = '|';
  EXPECT_EQ(printer.Print(e), "(a|b)*(c|@)");
}

// A refused text, the exact reason expected and the column m_nErrorColumn must report; std::string
// lets a row hold a NUL byte, as "a\0b" does.
struct BadCase {
  std::string text;
  const char* message;
  int column;
};

TEST(ExpressionParserTest, RefusesBadTextsNamingTheColumn) {
  const std::vector<BadCase> bad = {
      {"", "expected a symbol or '('", 1},
      {"   ", "expected a symbol or '('", 1},
      {"a+", "expected a symbol or '(' after '+'", 3},
      {"(a+)", "expected a symbol or '(' after '+'", 4},
      {"a|", "expected a symbol or '(' after '|'", 3},
      {"+a", "expected a symbol or '(' before '+'", 1},
      {"(|a)", "expected a symbol or '(' before '|'", 2},
      {"()", "expected a symbol or '(' after '('", 2},
      {"(", "expected a symbol or '(' after '('", 2},
      {"*a", "expected a symbol or '(' before '*'", 1},
      {"a+*b", "expected a symbol or '(' before '*'", 3},
      {"(ab)*a)", "unbalanced ')'", 7},
      {")", "unbalanced ')'", 1},
      {"(ab", "unbalanced '('", 1},
      {"a((b)", "unbalanced '('", 2},
      {"aB", "unexpected capital letter 'B'", 2},
      {"a1", "unexpected digit '1'", 2},
      {"a#", "unexpected character '#'", 2},
      {std::string("a\0b", 3), "unexpected character U+0000", 2},
      {"\u00e9", "unexpected character U+00E9", 1},
      {"\u2205\u2229a", "unexpected character U+2229", 2},
      {"a\xff", "invalid UTF-8", 2},
      {"ab\xe2\x88", "invalid UTF-8", 3},
      {"\xc0\x80", "invalid UTF-8", 1},
      {std::string(1001, 'a'), "the expression has 1001 characters; at most 1000 are allowed", 1001},
      {std::string(10000, '(') + "a" + std::string(10000, ')'),
       "the expression has 20001 characters; at most 1000 are allowed", 1001},
  };
  for (const BadCase& c : bad) {
    CExpression e;
    CString ok;
    CExpressionParser parser;
    // Each row first reads "b*" into e, so the final check can tell whether the refused text left
    // that earlier expression in place.
    ASSERT_TRUE(parser.Parse("b*", e, ok));
    CString reason;
    EXPECT_FALSE(parser.Parse(c.text, e, reason)) << c.text;
    EXPECT_EQ(reason, c.message) << c.text;
    // Columns count characters from 1: for "a+" the missing operand is at 3, one past the end; for
    // "ab\xe2\x88" the broken sequence is the third character; both over-long texts name 1001, the
    // first character past the limit.
    EXPECT_EQ(parser.m_nErrorColumn, c.column) << c.text;
    EXPECT_EQ(CExpressionPrinter().Print(e), "b*") << "a refusal changed the expression: " << c.text;
  }
}

TEST(ExpressionParserTest, AThousandCharactersAreAccepted) {
  CExpression e;
  CString reason;
  // Exactly 1000 characters is the boundary next to the refused 1001-character row above.
  EXPECT_TRUE(CExpressionParser().Parse(std::string(1000, 'a'), e, reason)) << reason;
  // Characters, not bytes: 1000 of them, two bytes each.
  std::string greek;
  for (int i = 0; i < 1000; ++i) {
    greek += "\u03B5";
  }
  EXPECT_TRUE(CExpressionParser().Parse(greek, e, reason)) << reason;
}

// Depth costs heap, not stack: with the length limit lifted, nesting
// 10,000 deep (and deeper) is read, written and thrown away without
// recursion.
TEST(ExpressionParserTest, DeepNestingNeedsNoRecursion) {
  // Even i wraps the text as "(b+X)c" and odd i as "(X)*"; each wrapping needs its parentheses, so
  // the printer must give the text back unchanged.
  std::string text = "a";
  for (int i = 0; i < 20000; ++i) {
    text = i % 2 == 0 ? "(b+" + text + ")c" : "(" + text + ")*";
  }
  CExpressionParser parser;
  // Raises the limit to 1,048,576 characters; the built text is 1 + 10,000 × 5 + 10,000 × 3 =
  // 80,001 characters, and the parens text below 200,001.
  parser.m_nMaxLength = 1 << 20;
  {
    // The braces end this expression's life before the next parse, so the deep tree is freed
    // inside this block.
    CExpression e;
    CString reason;
    ASSERT_TRUE(parser.Parse(text, e, reason)) << reason;
    EXPECT_EQ(CExpressionPrinter().Print(e), text);
    // 20001 equals 1 + 2 × 10,000: one for the a and two for the b and c that each of the 10,000
    // "(b+X)c" wrappings adds; the stars add nothing to it.
    EXPECT_EQ(e.Width(), 20001);
  }
  // 100,000 parentheses on each side of one symbol add no structure to the printed form, so all of
  // them disappear and only "a" is written.
  const std::string parens = std::string(100000, '(') + "a" + std::string(100000, ')');
  CExpression e;
  CString reason;
  ASSERT_TRUE(parser.Parse(parens, e, reason)) << reason;
  EXPECT_EQ(CExpressionPrinter().Print(e), "a");
}

}  // namespace
