// The parts of orvex-cli tested in the process: JSON strings, strings files,
// and the two ways of deciding a string, which must agree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RandomGrammar.h"
#include "cli/JsonObject.h"
#include "grammar/GrammarFile.h"
#include "language/StringJudge.h"
#include "language/StringsFile.h"

namespace {

TEST(JsonString, EscapesWhatJsonCannotHoldAndWritesOnlyAscii) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", "\"\""},
      {"abb", "\"abb\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
      {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\\u007f\""},
      {"\xC3\xA9", "\"\\u00e9\""},                 // é, two bytes
      {"\xE2\x88\x85", "\"\\u2205\""},             // the empty set sign, three bytes
      {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},  // beyond U+FFFF: a surrogate pair
      {"a\xFF"
       "b",
       "\"a\\ufffdb\""},                                         // no UTF-8 at all
      {"\xC3", "\"\\ufffd\""},                                   // cut short
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                        // overlong
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate written out
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // beyond U+10FFFF
  };
  // Streaming c.json into the failure message names the failing case, since every case runs even
  // after one fails.
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

// Members appear in call order, separated by ", " with ": " after each name, and an object with no
// members prints as {} with no space. AddTriState writes -1 as null and 0 as false.
TEST(JsonObject, WritesMembersInOrder) {
  EXPECT_EQ(CJsonObject().Text(), "{}");
  EXPECT_EQ(CJsonObject()
                .Add("string", "ab")
                .Add("accepted", true)
                .AddTriState("expected", -1)
                .AddTriState("x", 0)
                .Add("n", 12)
                .Add("list", std::vector<CString>{"S->aA", ""})
                .Text(),
            "{\"string\": \"ab\", \"accepted\": true, \"expected\": null, \"x\": false, \"n\": 12, "
            "\"list\": [\"S->aA\", \"\"]}");
}

TEST(StringsFile, ReadsStringsAndExpectations) {
  std::vector<CRunString> strings;
  int line = -1;
  CString reason;
  ASSERT_TRUE(
      ReadStringsText("\xEF\xBB\xBF"
                      "ab\r\n"
                      "@\t+\n"
                      "\n"
                      " \t \n"
                      "ba  reject  \n"
                      "x-y -\n"
                      "aab accept",
                      strings, line, reason))
      << reason;
  ASSERT_EQ(strings.size(), 5u);
  // In expected, -1 means no expectation was written, 1 stands for accept or +, and 0 for reject
  // or -. "@" is stored as the empty text, while written keeps it as it appeared in the file.
  // Trailing blanks after "reject" are dropped.
  const struct {
    const char* text;
    const char* written;
    int expected;
    int line;
  } want[] = {{"ab", "ab", -1, 1}, {"", "@", 1, 2}, {"ba", "ba", 0, 5}, {"x-y", "x-y", 0, 6}, {"aab", "aab", 1, 7}};
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(strings[i].m_strText, want[i].text) << i;
    EXPECT_EQ(strings[i].m_strWritten, want[i].written) << i;
    EXPECT_EQ(strings[i].m_nExpected, want[i].expected) << i;
    EXPECT_EQ(strings[i].m_nLine, want[i].line) << i;
  }
}

// Every bad input must fail and leave strings empty. It must also set line to where reading
// stopped: 0 when the text holds no string at all, otherwise the line of the offending string.
TEST(StringsFile, RefusesBadFilesWithTheLine) {
  std::string many;
  // MAX_RUN_STRINGS + 1 lines of "a" are exactly one string too many, so the refusal must name
  // line MAX_RUN_STRINGS + 1.
  for (int i = 0; i < MAX_RUN_STRINGS + 1; ++i) many += "a\n";
  const struct {
    std::string text;
    int line;
    const char* reason;  // how the reason starts
  } cases[] = {
      {"", 0, "there are no strings"},
      {"\n\n \t\n", 0, "there are no strings"},
      {std::string("ab\n\0\n", 5), 2, "the line holds a NUL byte"},
      {"ab\nb\xC3\xA9\n", 2, "the line holds a character outside ASCII"},
      {"a\x1b[0m\n", 1, "the line holds a control character"},
      {"ab \n", 1, "the expectation is missing"},
      {"ab\t\t\n", 1, "the expectation is missing"},
      {"ab yes\n", 1, "'yes' is no expectation"},
      {"ab accept reject\n", 1, "'accept reject' is no expectation"},
      {"ab ACCEPT\n", 1, "'ACCEPT' is no expectation"},
      {"\taccept\n", 1, "the line starts with a blank"},
      {std::string(MAX_RUN_STRING_LENGTH + 1, 'a'), 1, "the string is longer than"},
      {many, MAX_RUN_STRINGS + 1, "more than"},
  };
  for (const auto& c : cases) {
    std::vector<CRunString> strings;
    int line = -1;
    CString reason;
    EXPECT_FALSE(ReadStringsText(c.text, strings, line, reason)) << c.reason;
    EXPECT_TRUE(strings.empty());
    EXPECT_EQ(line, c.line) << c.reason;
    // rfind from position 0 matches only at the start, so this checks that the reason begins with
    // c.reason; the rest of the wording is free.
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
  }
}

// Every string over the grammar's terminals up to length 6, and a few with
// other characters: the DFA and the derivation search give the same answer.
TEST(StringJudge, DfaAndDerivationSearchAgree) {
  // A fixed seed yields the same 300 random grammars in every run, so a failing round can be
  // reproduced by its number.
  std::mt19937 random(20261214);
  int dfaRounds = 0;
  for (int round = 0; round < 300; ++round) {
    // The flag passed to RandomGrammar is false on rounds 0, 4, 8 and so on, and true on the other
    // rounds.
    const CGrammar grammar = RandomGrammar(random, round % 4 != 0);
    const CStringJudge byDfa(grammar, CStringJudge::Dfa);
    const CStringJudge bySearch(grammar, CStringJudge::Derivation);
    // Asking for the derivation engine must always give it. Asking for the DFA engine may give
    // another engine, so dfaRounds counts only the rounds where the DFA was kept.
    ASSERT_EQ(bySearch.GetEngine(), CStringJudge::Derivation);
    if (byDfa.GetEngine() == CStringJudge::Dfa) ++dfaRounds;
    // The terminal alphabet is copied from the grammar's character array using its count.
    const std::string terminals(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals);
    std::vector<std::string> texts = AllStrings(terminals, 6);
    // These texts hold characters outside the terminals (the empty-string sign, an upper-case
    // variable name, an unknown letter), and both engines must still give the same answer for
    // them.
    for (const char* odd : {"@", "a@", "x", "ax", "A", "aS"}) texts.push_back(odd);
    for (const std::string& text : texts) {
      ASSERT_EQ(byDfa.Accepts(text), bySearch.Accepts(text)) << "round " << round << " on '" << text << "'\n"
                                                             << WriteGrammarText(grammar);
    }
  }
  EXPECT_GT(dfaRounds, 200);  // the DFA was really used
}

// S -> Ab with A -> Aa | a derives one or more a followed by a single b. That is why "ab" and
// "aaab" pass and "b" and "" fail. The judge built without an engine argument must choose the DFA
// for this grammar.
TEST(StringJudge, LeftLinearGrammarsAreAskedThroughTheirLanguageDfa) {
  const CGrammar grammar = MakeGrammar("SA", "ab", 'S', {"S->Ab", "A->Aa", "A->a"});
  const CStringJudge judge(grammar);
  EXPECT_EQ(judge.GetEngine(), CStringJudge::Dfa);
  EXPECT_TRUE(judge.Accepts("ab"));
  EXPECT_TRUE(judge.Accepts("aaab"));
  EXPECT_FALSE(judge.Accepts("b"));
  EXPECT_FALSE(judge.Accepts(""));
  EXPECT_FALSE(judge.Accepts("aab" + std::string(100000, 'a')));  // long, and no recursion on its length
}

}  // namespace
