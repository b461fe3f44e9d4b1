// Hostile texts through every operation of the grammar model: bytes above
// 127, NUL bytes inside the string, every byte value, 300-character texts and
// a deterministic stream of random texts.  Nothing may crash or read out of
// range (the sanitizer build watches that), and the operations' promises must
// hold on every one of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grammar/Grammar.h"

namespace {

// The properties every text must keep, whatever it holds.
void CheckPromises(const CString& text, CGrammar& grammar) {
  CString entered = "untouched";
  CString plain = "untouched";
  const bool enteredOk = CheckEnteredProduction(text, entered);
  const bool plainOk = CheckProduction(text, plain);
  // The typed-text check is the stricter one; a reason is written exactly on
  // refusal.
  if (enteredOk) {
    EXPECT_TRUE(plainOk);
  }
  EXPECT_EQ(entered == "untouched", enteredOk);
  EXPECT_EQ(plain == "untouched", plainOk);

  CProduction p;
  p.SetFromText(text);
  if (enteredOk) {
    EXPECT_FALSE(p.GetLeft().empty());
    EXPECT_FALSE(p.GetRight().empty());
  }
  // The text form splits back into the same sides.
  CProduction again;
  again.SetFromText(p.GetText());
  EXPECT_EQ(again.GetLeft(), p.GetLeft());
  EXPECT_EQ(again.GetRight(), p.GetRight());
  const int cls = p.Classify();
  EXPECT_TRUE(cls >= LIN_NONE && cls <= LIN_BOTH);
  p.IsTerminating();

  // Consume on rests of every kind: on refusal nothing but the variable
  // moves; on success the rest only shrinks, from one end.
  for (const CString& start : {CString(), text, CString("ab"), CString(300, 'a'), RemoveBlanks(text)}) {
    CString rest = start;
    bool complete = false;
    char variable = '?';
    if (p.Consume(rest, complete, variable)) {
      EXPECT_LE(rest.size(), start.size());
      EXPECT_TRUE(start.compare(0, rest.size(), rest) == 0 ||
                  start.compare(start.size() - rest.size(), rest.size(), rest) == 0);
    } else {
      EXPECT_EQ(rest, start);
      EXPECT_FALSE(complete);
    }
  }

  // Adding: a refusal changes nothing; a success appends p's text.
  const int before = grammar.GetProductionCount();
  const int linearity = grammar.GetLinearity();
  CString reason;
  if (grammar.AddProduction(text, reason)) {
    EXPECT_TRUE(plainOk);
    ASSERT_EQ(grammar.GetProductionCount(), before + 1);
    EXPECT_EQ(grammar.GetProduction(before), p.GetText());
    EXPECT_TRUE(cls == LIN_BOTH || cls == grammar.GetLinearity());
  } else {
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(grammar.GetProductionCount(), before);
    EXPECT_EQ(grammar.GetLinearity(), linearity);
  }
  if (grammar.GetProductionCount() == MAX_PRODUCTIONS) {
    grammar.ResetLinearity();
    grammar.DeleteProduction(text);
    grammar.RemoveProductionAt(grammar.GetProductionCount() / 2);
  }
  EXPECT_LE(grammar.GetProductionCount(), MAX_PRODUCTIONS);
}

const CString kBadInputs[] = {
    "A->\xff",
    "\xc3\xa9->a",
    "A->a\x80"
    "B",
    "\x80->\x80",
    "A\xff->b",
    CString("A->\0B", 5),
    CString("\0->a", 4),
    CString("A-\0>b", 5),
    CString("A->a\0", 5),
    CString(1, '\0'),
    CString(300, 'a'),
    CString(300, 'A'),
    CString(300, '-'),
    CString(300, '>'),
    CString(300, ' '),
    CString(300, '@'),
    CString(300, '\xff'),
    "A->" + CString(297, 'a'),
    "A->" + CString(296, 'a') + "B",
    "A->B" + CString(296, 'a'),
    CString(297, ' ') + "A->",
    "A" + CString(297, ' ') + "->",
    "->" + CString(298, 'b'),
    "-",
    ">",
    "->",
    "-->",
    "A-->",
    "A-->B",
    "A-->aB",
    "A>x->",
    "A>->",
    "A->@@",
    "@",
};

TEST(BadInput, ListedTextsKeepEveryPromise) {
  CGrammar grammar;
  for (const CString& text : kBadInputs) {
    SCOPED_TRACE("text of length " + std::to_string(text.size()));
    CheckPromises(text, grammar);
  }
}

TEST(BadInput, EveryByteValueAroundTheArrow) {
  CGrammar grammar;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE(b);
    for (const CString& text : {CString(1, c), CString("A->") + c, c + CString("->a"), CString("A") + c + ">a",
                                CString("A-") + c + "a", CString("A->a") + c + "B", c + CString("a->B") + c}) {
      CheckPromises(text, grammar);
    }
  }
}

// A fixed pseudo-random stream of texts, mostly from the characters that
// matter to the parser, some from every byte value, up to 300 long.
TEST(BadInput, RandomTextsKeepEveryPromise) {
  const char kAlphabet[] = "ABSab@->  -->\0\xff\x80";
  std::uint32_t state = 12345;
  auto next = [&state]() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  CGrammar grammar;
  for (int round = 0; round < 20000; ++round) {
    const std::uint32_t length = next() % (round % 50 == 0 ? 301 : 12);
    CString text;
    for (std::uint32_t i = 0; i < length; ++i) {
      const std::uint32_t r = next();
      text += r % 8 == 0 ? static_cast<char>(r >> 8) : kAlphabet[(r >> 8) % (sizeof kAlphabet - 1)];
    }
    CheckPromises(text, grammar);
    if (HasFatalFailure() || HasNonfatalFailure()) {
      ADD_FAILURE() << "first failing text of round " << round << ": " << text;
      return;
    }
  }
}

}  // namespace
