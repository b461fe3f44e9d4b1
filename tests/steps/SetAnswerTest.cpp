// Typed NFA sets: right, wrong (with the moves as a hint) and malformed
// answers (a hint and no verdict).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../automata/TestGrammar.h"
#include "steps/SetAnswer.h"

namespace {

// The worked example: NFA states S, A, @; step 0 is q0 = {S} on a → {S, A},
// step 1 q0 on b → ∅, step 3 q1 = {S, A} on b → {@}.
CSubsetSteps Example() {
  CNfa nfa;
  // Steps are recorded from the NFA the grammar builds, not from the grammar itself, so the step
  // numbers below follow the subset construction's (state, symbol) pairs.
  MakeGrammar("SA", "ab", 'S', {"S->aS", "S->aA", "A->b"}).BuildNfa(nfa);
  return CSubsetSteps::Record(nfa);
}

// Every case here is well formed, so each must be judged; `right` says which verdict it must get.
struct AnswerCase {
  int step;
  const char* text;
  bool right;
};

// Braces, spaces, tabs, order and repeats do not change the set: "S,A,S" is still {S, A}. The
// wrong answers are a smaller set, a larger set, or a set where none is reached.
const AnswerCase kAnswers[] = {
    {0, "S,A", true},    {0, "{A, S}", true}, {0, " { S ,A } ", true}, {0, "A S", true}, {0, "S,A,S", true},
    {0, "\tS\tA", true}, {3, "@", true},      {3, "{@}", true},        {1, "{}", true},  {1, " { } ", true},
    {0, "{S}", false},   {0, "S,A,@", false}, {3, "A", false},         {1, "S", false},  {3, "{}", false},
};

TEST(SetAnswer, RightAndWrong) {
  const CSubsetSteps steps = Example();
  for (const AnswerCase& c : kAnswers) {
    // An answer is judged right exactly when its hint comes back empty.
    const CSetAnswer::Verdict verdict = CSetAnswer::Judge(steps, c.step, c.text);
    EXPECT_TRUE(verdict.judged) << c.text;
    EXPECT_EQ(verdict.right, c.right) << c.text;
    EXPECT_EQ(verdict.hint.empty(), c.right) << c.text;
  }
}

TEST(SetAnswer, WrongAnswerHintSpellsOutTheMoves) {
  const CSubsetSteps steps = Example();
  // The hint walks each NFA state in the step's DFA state and names where the step's symbol takes
  // it, joined by "; ": step 2 is q1 = {S, A} on a.
  EXPECT_EQ(CSetAnswer::Judge(steps, 0, "S").hint, "From S on a you reach S and A");
  EXPECT_EQ(CSetAnswer::Judge(steps, 2, "{S}").hint, "From S on a you reach S and A; from A on a you reach nothing");
  EXPECT_EQ(CSetAnswer::Judge(steps, 3, "S").hint, "From S on b you reach nothing; from A on b you reach @");
}

// Chain states have names of several letters.
TEST(SetAnswer, ChainStateNames) {
  CNfa nfa;
  // S->abB needs an intermediate NFA state, named bB, so the parser must split on commas and
  // spaces rather than read one letter per state.
  MakeGrammar("SB", "ab", 'S', {"S->abB", "S->aB", "B->@"}).BuildNfa(nfa);
  const CSubsetSteps steps = CSubsetSteps::Record(nfa);
  const CSetAnswer::Verdict verdict = CSetAnswer::Judge(steps, 0, "{bB, B}");
  EXPECT_TRUE(verdict.judged);
  EXPECT_TRUE(verdict.right) << steps.Text(0);
}

// Only part of the hint is given, and it is matched with find.
struct MalformedCase {
  std::string text;
  const char* hint;  // a part of the hint
};

TEST(SetAnswer, MalformedAnswersGetAHintAndNoVerdict) {
  const CSubsetSteps steps = Example();
  // The texts cover unknown names, a terminal in place of a state, unbalanced or nested braces,
  // empty items beside commas, blank input, a length cap, bytes above ASCII and control
  // characters; the three-byte string keeps its embedded NUL only because its length is given.
  const MalformedCase cases[] = {
      {"X", "There is no state X in the NFA"},
      {"S,Q", "There is no state Q in the NFA"},
      {"a", "a is an input symbol, not a state"},
      {"{S", "Unbalanced brace"},
      {"S}", "Unbalanced brace"},
      {"{", "Unbalanced brace"},
      {"{{S}}", "Unbalanced brace"},
      {"{S}{A}", "Unbalanced brace"},
      {"S,,A", "A comma with no state before it"},
      {",S", "A comma with no state before it"},
      {"S,", "A comma with no state after it"},
      {"", "The answer is empty"},
      {"   ", "The answer is empty"},
      {",", "A comma with no state before it"},
      {std::string(10000, 'S'), "The answer is too long (10000 characters)"},
      {"S,\xC3\xA4", "not plain ASCII"},
      {"\xE2\x88\x85", "not plain ASCII"},
      {std::string("S\0A", 3), "control character"},
      {"S\nA", "control character"},
  };
  for (const MalformedCase& c : cases) {
    const CSetAnswer::Verdict verdict = CSetAnswer::Judge(steps, 0, c.text);
    EXPECT_FALSE(verdict.judged) << c.text;
    EXPECT_FALSE(verdict.right) << c.text;
    EXPECT_NE(verdict.hint.find(c.hint), CString::npos) << c.text << ": " << verdict.hint;
  }
  // A step index past either end cannot be judged, even for a well-formed answer.
  EXPECT_FALSE(CSetAnswer::Judge(steps, 99, "S").judged);
  EXPECT_FALSE(CSetAnswer::Judge(steps, -1, "S").judged);
}

// A refused text leaves the positions as they were.
TEST(SetAnswer, ParseLeavesPositionsOnRefusal) {
  const CSubsetSteps steps = Example();
  // The stale 7 shows whether a refusal touched the vector.
  std::vector<int> positions{7};
  CString hint;
  EXPECT_FALSE(CSetAnswer::Parse(steps.Nfa(), "{S", positions, hint));
  EXPECT_EQ(positions, std::vector<int>{7});
  // On success the vector is replaced, not appended to, and holds positions in ascending order (S
  // 0, A 1, @ 2), whatever order the names were typed in.
  EXPECT_TRUE(CSetAnswer::Parse(steps.Nfa(), "@ , A,S", positions, hint));
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
}

}  // namespace
