// Marked pairs for a round of table filling: right, wrong (which pairs are
// missing, which wrong, and why for one) and malformed.
#include <gtest/gtest.h>

#include <vector>

#include "steps/PairAnswer.h"
#include "tests/automata/TestDfa.h"

namespace {

using Pairs = std::vector<CPairAnswer::Pair>;

// Rounds: 0 marks (q0, q3), (q1, q3), (q2, q3); 1 marks (q0, q2), (q1, q2);
// 2 marks (q0, q1).
CFillingSteps Chain() {
  return CFillingSteps::Record(MakeDfa("q0 q1 q2 q3*", "a", {"q0 a q1", "q1 a q2", "q2 a q3", "q3 a q3"}));
}

TEST(PairAnswer, Right) {
  const CFillingSteps steps = Chain();
  const CPairAnswer::Verdict verdict = CPairAnswer::Judge(steps, 1, {{2, 1}, {0, 2}, {1, 2}});
  EXPECT_TRUE(verdict.judged);
  EXPECT_TRUE(verdict.right);
  EXPECT_EQ(verdict.hint, "");
  EXPECT_TRUE(CPairAnswer::Judge(steps, 3, {}).right);
}

struct WrongCase {
  int round;
  Pairs marked;
  Pairs missing;
  Pairs wrong;
  const char* hint;
};

TEST(PairAnswer, Wrong) {
  const CFillingSteps steps = Chain();
  const WrongCase cases[] = {
      {1,
       {{0, 2}},
       {{1, 2}},
       {},
       "Missing: (q1, q2) is marked in round 1: on a they go to (q2, q3), marked in round 0."},
      {1, {{0, 2}, {1, 2}, {0, 3}}, {}, {{0, 3}}, "(q0, q3) was marked in round 0 already."},
      {1,
       {{0, 1}},
       {{0, 2}, {1, 2}},
       {{0, 1}},
       "(q0, q1) is not marked in round 1: none of its successor pairs is marked in an earlier round; it is marked in "
       "round 2."},
      {0, {}, {{0, 3}, {1, 3}, {2, 3}}, {}, "Missing: (q0, q3) is marked in round 0: q3 is final and q0 is not."},
      // Round 0 goes by the final flags alone, so that is the reason given.
      {0,
       {{0, 3}, {1, 3}, {2, 3}, {0, 1}},
       {},
       {{0, 1}},
       "(q0, q1) is not marked in round 0: neither state is final; it is marked in round 2."},
  };
  for (const WrongCase& c : cases) {
    const CPairAnswer::Verdict verdict = CPairAnswer::Judge(steps, c.round, c.marked);
    EXPECT_TRUE(verdict.judged);
    EXPECT_FALSE(verdict.right);
    EXPECT_EQ(verdict.missing, c.missing);
    EXPECT_EQ(verdict.wrong, c.wrong);
    EXPECT_EQ(verdict.hint, c.hint);
  }
}

TEST(PairAnswer, RoundZeroSaysBothAreFinal) {
  // q0 and q1 are final; only q0 moves to another final state.
  const CFillingSteps steps = CFillingSteps::Record(MakeDfa("q0* q1* q2", "a", {"q0 a q1", "q1 a q2", "q2 a q2"}));
  EXPECT_EQ(CPairAnswer::Judge(steps, 0, {{0, 2}, {1, 2}, {0, 1}}).hint,
            "(q0, q1) is not marked in round 0: both states are final; it is marked in round 1.");
}

// The tour's DFA with missing moves (S->aA|bB, A->b|aU, U->aU, B->b): the
// textbook's answers, with the trap state ∅ at position 5, are right.
TEST(PairAnswer, TheTextbookAnswerOnADfaWithMissingMoves) {
  const CFillingSteps steps = CFillingSteps::Record(
      MakeDfa("q0 q1 q2 q3 q4*", "ab", {"q0 a q1", "q0 b q2", "q1 a q3", "q1 b q4", "q2 b q4", "q3 a q3"}));
  EXPECT_TRUE(CPairAnswer::Judge(steps, 0, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 5}}).right);
  const CPairAnswer::Verdict first = CPairAnswer::Judge(steps, 1, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {1, 5}, {2, 5}});
  EXPECT_TRUE(first.right) << first.hint;
  EXPECT_TRUE(CPairAnswer::Judge(steps, 2, {{0, 3}, {0, 5}}).right);
  EXPECT_TRUE(CPairAnswer::Judge(steps, 3, {}).right);
}

// Equivalent states are never marked.
TEST(PairAnswer, EquivalentPair) {
  const CFillingSteps steps = CFillingSteps::Record(MakeDfa("q0 q1* q2*", "a", {"q0 a q1", "q1 a q2", "q2 a q1"}));
  const CPairAnswer::Verdict verdict = CPairAnswer::Judge(steps, 1, {{1, 2}});
  EXPECT_TRUE(verdict.judged);
  EXPECT_EQ(verdict.wrong, (Pairs{{1, 2}}));
  EXPECT_EQ(verdict.hint,
            "(q1, q2) is never marked: on every symbol the two go to the same state or to an unmarked pair.");
}

TEST(PairAnswer, Malformed) {
  const CFillingSteps steps = Chain();
  for (const Pairs& marked : {Pairs{{1, 1}}, Pairs{{0, 4}}, Pairs{{-1, 0}}, Pairs{{0, 2}, {2, 2}}}) {
    const CPairAnswer::Verdict verdict = CPairAnswer::Judge(steps, 1, marked);
    EXPECT_FALSE(verdict.judged);
    EXPECT_NE(verdict.hint.find("is no pair of the table"), CString::npos) << verdict.hint;
  }
  EXPECT_FALSE(CPairAnswer::Judge(steps, 4, {}).judged);
  EXPECT_FALSE(CPairAnswer::Judge(steps, -1, {}).judged);
}

}  // namespace
