// The two syntax checks, RemoveBlanks and SetFromText.
#include <gtest/gtest.h>

#include "grammar/Grammar.h"

namespace {

const char kUntouched[] = "untouched";
const char kEmptyInside[] = "Right of '->' contains '@' with other symbols";

struct CheckCase {
  CString text;
  CString entered;  // reason from CheckEnteredProduction, "" when it passes
  CString plain;    // reason from CheckProduction, "" when it passes
};

const CheckCase kCheckCases[] = {
    // Texts that pass both checks.
    {"A->aB", "", ""},
    {"A -> aB", "", ""},
    {"A->a B", "", ""},
    {"A ->aB", "", ""},
    {"A -> a B", "", ""},
    {"  S  ->  ab  ", "", ""},
    {"A->@", "", ""},
    {"B->Ba", "", ""},
    // 1: no arrow, including a blank inside it and the empty text.
    {"", "Productions should contain '->'", "Productions should contain '->'"},
    {"A- >aB", "Productions should contain '->'", "Productions should contain '->'"},
    {"A-aB", "Productions should contain '->'", "Productions should contain '->'"},
    {"A>-a", "Productions should contain '->'", "Productions should contain '->'"},
    // 2: a '-' before the arrow (typed text only).
    {"A-x->b", "Additional symbole '-'.", ""},
    {"-A->b", "Additional symbole '-'.", "Left of '->' contains no variable or terminal"},
    {"A-->b", "Additional symbole '-'.", ""},
    // 3: a '-' after the arrow, searched from two places after its '-'.
    {"A->aB->b", "Additional symbole '-'.", "Additional symbole"},
    {"A->-b", "Additional symbole '-'.", "Additional symbole"},
    {"A->ab-", "Additional symbole '-'.", "Additional symbole"},
    // 4: a '>' before the arrow (typed text only).
    {"A>->a", "Additional symbole '>'.", ""},
    {"A>->", "Additional symbole '>'.", ""},
    {"A>x->", "Additional symbole '>'.", ""},
    {">A->a", "Additional symbole '>'.", ""},
    // 5: a '>' after the arrow.
    {"A->a>", "Additional symbole '>'.", "Additional symbole"},
    {"A->>a", "Additional symbole '>'.", "Additional symbole"},
    // 6: the first character that is not allowed is named.
    {"A->a1", "Unknon symbole [1]", "Unknon symbole [1]"},
    {"A->1x2", "Unknon symbole [1]", "Unknon symbole [1]"},
    {"A->a\tB", "Unknon symbole [\t]", "Unknon symbole [\t]"},
    {"A.->b", "Unknon symbole [.]", "Unknon symbole [.]"},
    {"A->[", "Unknon symbole [[]", "Unknon symbole [[]"},
    // 7: no capital before the first '-'.
    {"a->b", "Left of '->' contains no variable or terminal", "Left of '->' contains no variable or terminal"},
    {"->a", "Left of '->' contains no variable or terminal", "Left of '->' contains no variable or terminal"},
    {" ->a", "Left of '->' contains no variable or terminal", "Left of '->' contains no variable or terminal"},
    {"@->a", "Left of '->' contains no variable or terminal", "Left of '->' contains no variable or terminal"},
    // 8: nothing but blanks after the '>' that ends the left side.
    {"A->", "Right of '->' contains no symbole", "Right of '->' contains no symbole"},
    {"A->   ", "Right of '->' contains no symbole", "Right of '->' contains no symbole"},
    {"aB->", "Right of '->' contains no symbole", "Right of '->' contains no symbole"},
    // 9: '@' after the first symbol of the right side, blanks ignored.
    {"A->a@", kEmptyInside, kEmptyInside},
    {"S->ab@", kEmptyInside, kEmptyInside},
    {"A -> a @", kEmptyInside, kEmptyInside},
    {"A->a@B", kEmptyInside, kEmptyInside},
    {"A->aB@", kEmptyInside, kEmptyInside},
    {"A->B@", kEmptyInside, kEmptyInside},
    {"A->@@", kEmptyInside, kEmptyInside},
    {"A->@a@", kEmptyInside, kEmptyInside},
    {"A-->@", "Additional symbole '-'.", kEmptyInside},
    // ... while '@' first in a longer side is left to the linearity rules.
    {"A->@a", "", ""},
    {"A-> @ ", "", ""},
};

TEST(ProductionParser, ChecksGiveTheFirstFailedMessage) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    CString reason = kUntouched;
    EXPECT_EQ(CheckEnteredProduction(c.text, reason), c.entered.empty());
    EXPECT_EQ(reason, c.entered.empty() ? CString(kUntouched) : c.entered);
    reason = kUntouched;
    EXPECT_EQ(CheckProduction(c.text, reason), c.plain.empty());
    EXPECT_EQ(reason, c.plain.empty() ? CString(kUntouched) : c.plain);
  }
}

// Every byte after a valid start: letters and the blank pass, '-' and '>'
// are extra symbols, '@' may not follow a symbol, anything else is named as
// unknown.
TEST(ProductionParser, EveryByteValueAfterTheArrow) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const CString text = CString("A->a") + c;
    CString expected;
    if (c == '-') {
      expected = "Additional symbole '-'.";
    } else if (c == '>') {
      expected = "Additional symbole '>'.";
    } else if (c == '@') {
      expected = kEmptyInside;
    } else if (!(IsVariableSymbol(c) || IsTerminalSymbol(c) || c == ' ')) {
      expected = CString("Unknon symbole [") + c + "]";
    }
    SCOPED_TRACE(b);
    CString reason;
    EXPECT_EQ(CheckEnteredProduction(text, reason), expected.empty());
    EXPECT_EQ(reason, expected);
  }
}

TEST(ProductionParser, RemoveBlanksDropsOnlyCharacter32) {
  EXPECT_EQ(RemoveBlanks(" A -> a B "), "A->aB");
  EXPECT_EQ(RemoveBlanks("A\t->\na"), "A\t->\na");
  EXPECT_EQ(RemoveBlanks(CString("A \0 b", 5)), CString("A\0b", 3));
  EXPECT_EQ(RemoveBlanks("    "), "");
  EXPECT_EQ(RemoveBlanks(""), "");
}

struct SplitCase {
  CString text;
  CString left;
  CString right;
};

const SplitCase kSplitCases[] = {
    {"A->aB", "A", "aB"},
    {"A -> aB", "A", "aB"},
    {"A->a B", "A", "aB"},
    {"A ->aB", "A", "aB"},
    {"A -> a B", "A", "aB"},
    {"S->@", "S", "@"},
    // Texts outside what the checks let through: safe, possibly empty sides.
    {"", "", ""},
    {"AaB", "", ""},
    {"-", "", ""},
    {"->", "", ""},
    {"->a", "", "a"},
    {"A-", "A", ""},
    {"A->", "A", ""},
    {"A>x->", "A>x", ""},
    {"A-->b", "A", ">b"},
    {"A-x->b", "A", "->b"},
};

TEST(ProductionParser, SetFromTextSplitsAtTheFirstDash) {
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    CProduction p;
    p.m_strLeft = "old";
    p.m_strRight = "old";
    p.SetFromText(c.text);
    EXPECT_EQ(p.GetLeft(), c.left);
    EXPECT_EQ(p.GetRight(), c.right);
  }
}

}  // namespace
