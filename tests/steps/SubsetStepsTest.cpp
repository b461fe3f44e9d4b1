// The subset construction's steps: the worked example's whole step list
// with its panel texts and the subset table as it grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../automata/TestGrammar.h"
#include "automata/AutomatonText.h"
#include "steps/SubsetSteps.h"

namespace {

CSubsetSteps StepsOf(const std::string& variables, const std::string& terminals,
                     const std::vector<std::string>& productions) {
  CNfa nfa;
  MakeGrammar(variables, terminals, 'S', productions).BuildNfa(nfa);
  return CSubsetSteps::Record(nfa);
}

// `texts` holds one panel text per step, in step order.
struct SubsetCase {
  const char* title;
  const char* variables;
  const char* terminals;
  std::vector<std::string> productions;
  std::vector<std::string> texts;
};

// The second case has a single step, since it has one DFA state and one symbol. The third case
// marks q1 final because A has the empty production, not because it holds @.
const SubsetCase kCases[] = {
    {"worked example",
     "SA",
     "ab",
     {"S->aS", "S->aA", "A->b"},
     {"q0 = {S} on a → {S, A}: new state q1", "q0 = {S} on b → ∅: no transition",
      "q1 = {S, A} on a → {S, A}: q1, seen before", "q1 = {S, A} on b → {@}: new state q2, final because it holds @",
      "q2 = {@} on a → ∅: no transition", "q2 = {@} on b → ∅: no transition"}},
    {"a start state with no moves", "S", "a", {"S->@"}, {"q0 = {S} on a → ∅: no transition"}},
    {"final because of a variable with the empty production",
     "SA",
     "ab",
     {"S->aA", "S->bS", "A->@", "A->aS"},
     {"q0 = {S} on a → {A}: new state q1, final because it holds A", "q0 = {S} on b → {S}: q0, seen before",
      "q1 = {A} on a → {S}: q0, seen before", "q1 = {A} on b → ∅: no transition"}},
};

TEST(SubsetSteps, Cases) {
  for (const SubsetCase& c : kCases) {
    const CSubsetSteps steps = StepsOf(c.variables, c.terminals, c.productions);
    std::vector<std::string> texts;
    // Collects Text(i) for every step so the whole list is compared at once.
    for (int i = 0; i < steps.Count(); ++i) {
      texts.push_back(steps.Text(i));
    }
    EXPECT_EQ(texts, c.texts) << c.title;
  }
}

TEST(SubsetSteps, WorkedExampleData) {
  const CSubsetSteps steps = StepsOf("SA", "ab", {"S->aS", "S->aA", "A->b"});
  // Three DFA states times two symbols gives six steps, so step i takes state i / 2 on symbol i %
  // 2.
  ASSERT_EQ(steps.Count(), 6);
  EXPECT_EQ(steps.States(), 3);
  // A target of -1 means the empty set and no transition. `made` is true only the first time a set
  // is reached: step 0 makes q1 and step 3 makes q2, while step 2 reaches q1 again.
  const int targets[] = {1, -1, 1, 2, -1, -1};
  const bool made[] = {true, false, false, true, false, false};
  for (int i = 0; i < steps.Count(); ++i) {
    EXPECT_EQ(steps.GetStep(i).from, i / 2) << i;
    EXPECT_EQ(steps.GetStep(i).symbol, i % 2) << i;
    EXPECT_EQ(steps.GetStep(i).target, targets[i]) << i;
    EXPECT_EQ(steps.GetStep(i).made, made[i]) << i;
  }
  // SetOf gives NFA positions: q1 = {S, A} is {0, 1}.
  EXPECT_EQ(steps.SetOf(1), (std::vector<int>{0, 1}));
  EXPECT_EQ(steps.SetText(2), "{@}");
  EXPECT_TRUE(steps.IsFinal(2));
  EXPECT_FALSE(steps.IsFinal(1));
}

// The table grows one row per state made; cells not taken yet are pending.
TEST(SubsetSteps, RowsGrow) {
  const CSubsetSteps steps = StepsOf("SA", "ab", {"S->aS", "S->aA", "A->b"});
  // PENDING marks a cell whose step has not run yet; EMPTY marks one that ran and reached the
  // empty set.
  const int P = CSubsetSteps::CELL_PENDING;
  const int E = CSubsetSteps::CELL_EMPTY;
  // expected[count] is the table after count steps. A row appears in the same step that makes its
  // state, so count 1 already shows q1's row.
  const std::vector<std::vector<std::vector<int>>> expected = {
      {{P, P}},
      {{1, P}, {P, P}},
      {{1, E}, {P, P}},
      {{1, E}, {1, P}},
      {{1, E}, {1, 2}, {P, P}},
      {{1, E}, {1, 2}, {E, P}},
      {{1, E}, {1, 2}, {E, E}},
  };
  // Counts run from 0 through Count() inclusive, so both the empty start and the finished table
  // are checked.
  for (int count = 0; count <= steps.Count(); ++count) {
    std::vector<std::vector<int>> cells;
    const std::vector<CSubsetSteps::Row> rows = steps.Rows(count);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].state, static_cast<int>(r));
      cells.push_back(rows[r].targets);
    }
    EXPECT_EQ(cells, expected[static_cast<std::size_t>(count)]) << count;
  }
}

// Part of the way, the DFA holds the states made so far and the
// transitions of the pairs taken, those that made a state first.
TEST(SubsetSteps, PartialDfa) {
  const CSubsetSteps steps = StepsOf("SA", "ab", {"S->aS", "S->aA", "A->b"});
  CDfa dfa;
  // Four steps cover steps 0 to 3, so q2 (made at step 3) is present. The transitions list steps 0
  // and 3 before step 2's q1 -a-> q1.
  steps.Apply(4, dfa);
  EXPECT_EQ(ToText(dfa),
            "symbols a b\n"
            "state q0 start\n"
            "state q1\n"
            "state q2 final\n"
            "start q0\n"
            "finals q2\n"
            "q0 -a-> q1\n"
            "q1 -b-> q2\n"
            "q1 -a-> q1\n");
}

}  // namespace
