// The grammar-to-NFA construction's steps: small grammars with their whole
// step lists, panel texts included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../automata/TestGrammar.h"
#include "steps/NfaSteps.h"

namespace {

struct StepsCase {
  const char* title;
  const char* variables;
  const char* terminals;
  char start;
  std::vector<std::string> productions;
  std::vector<std::string> texts;  // the panel text of every step, in order
};

const StepsCase kCases[] = {
    {"worked example",
     "SA",
     "ab",
     'S',
     {"S->abA", "A->bA", "A->ab", "S->@"},
     {"Symbols a, b; one state per variable: S, A",
      "A->ab: new accepting state @; new chain state b; edges A -a-> b, b -b-> @", "S->@: S becomes final",
      "Start state S", "S->abA: new chain state bA; edges S -a-> bA, bA -b-> A", "A->bA: edge A -b-> A"}},
    {"only the empty production",
     "S",
     "a",
     'S',
     {"S->@"},
     {"Symbols a; one state per variable: S", "S->@: S becomes final", "Start state S"}},
    {"a chain of two states",
     "A",
     "abc",
     'A',
     {"A->abc"},
     {"Symbols a, b, c; one state per variable: A",
      "A->abc: new accepting state @; new chain states bc, c; edges A -a-> bc, bc -b-> c, c -c-> @", "Start state A"}},
    {"a shared chain state",
     "AB",
     "ab",
     'A',
     {"A->ab", "B->ab"},
     {"Symbols a, b; one state per variable: A, B",
      "A->ab: new accepting state @; new chain state b; edges A -a-> b, b -b-> @", "B->ab: edge B -a-> b",
      "Start state A"}},
    {"a shared chain ending in a variable",
     "ABC",
     "abx",
     'A',
     {"A->abB", "C->xbB", "B->@"},
     {"Symbols a, b, x; one state per variable: A, B, C", "B->@: B becomes final", "Start state A",
      "A->abB: new chain state bB; edges A -a-> bB, bB -b-> B", "C->xbB: edge C -x-> bB"}},
    {"no start variable, with @",
     "A",
     "a",
     EMPTY_SYMBOL,
     {"A->a"},
     {"Symbols a; one state per variable: A", "A->a: new accepting state @; edge A -a-> @",
      "No start variable is chosen: the start state is @"}},
    {"no start variable, without @",
     "A",
     "a",
     EMPTY_SYMBOL,
     {"A->aA"},
     {"Symbols a; one state per variable: A", "No start state: no start variable is chosen and there is no state @",
      "A->aA: edge A -a-> A"}},
};

TEST(NfaSteps, Cases) {
  for (const StepsCase& c : kCases) {
    const CNfaSteps steps = CNfaSteps::Record(MakeGrammar(c.variables, c.terminals, c.start, c.productions));
    std::vector<std::string> texts;
    for (int i = 0; i < steps.Count(); ++i) {
      texts.push_back(steps.Text(i));
    }
    EXPECT_EQ(texts, c.texts) << c.title;
  }
}

// The worked example's steps as data: which production each is, and the
// positions of what it added in the finished NFA (states S, A, @, b, bA).
TEST(NfaSteps, WorkedExampleData) {
  const CNfaSteps steps = CNfaSteps::Record(MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"}));
  ASSERT_EQ(steps.Count(), 6);
  const int productions[] = {-1, 2, 3, -1, 0, 1};
  const CNfaSteps::Kind kinds[] = {CNfaSteps::STEP_VARIABLES, CNfaSteps::STEP_PRODUCTION, CNfaSteps::STEP_PRODUCTION,
                                   CNfaSteps::STEP_START,     CNfaSteps::STEP_PRODUCTION, CNfaSteps::STEP_PRODUCTION};
  const int states[][2] = {{0, 2}, {2, 4}, {4, 4}, {4, 4}, {4, 5}, {5, 5}};
  const int edges[][2] = {{0, 0}, {0, 2}, {2, 2}, {2, 2}, {2, 4}, {4, 5}};
  for (int i = 0; i < steps.Count(); ++i) {
    const CNfaSteps::Step& step = steps.GetStep(i);
    EXPECT_EQ(step.kind, kinds[i]) << i;
    EXPECT_EQ(step.production, productions[i]) << i;
    EXPECT_EQ(step.firstState, states[i][0]) << i;
    EXPECT_EQ(step.endState, states[i][1]) << i;
    EXPECT_EQ(step.firstTransition, edges[i][0]) << i;
    EXPECT_EQ(step.endTransition, edges[i][1]) << i;
  }
}

// A production that repeats another adds nothing, and says so.  (The
// dialogs refuse a repeated production; a grammar's fields can still hold
// one.)
TEST(NfaSteps, RepeatedProductionAddsNothing) {
  CGrammar grammar = MakeGrammar("S", "a", 'S', {"S->aS"});
  grammar.m_productions[1] = grammar.m_productions[0];
  grammar.m_nProductions = 2;
  const CNfaSteps steps = CNfaSteps::Record(grammar);
  ASSERT_EQ(steps.Count(), 4);
  EXPECT_EQ(steps.Text(3), "S->aS: adds nothing new (its states, final flags and edges exist already)");
}

// A left-linear grammar has no NFA here: no steps, and nothing to apply.
TEST(NfaSteps, LeftLinearGrammarHasNoSteps) {
  const CNfaSteps steps = CNfaSteps::Record(MakeGrammar("SA", "a", 'S', {"S->Aa", "A->a"}));
  EXPECT_EQ(steps.Count(), 0);
  EXPECT_EQ(steps.Text(0), "");
  CNfa nfa;
  steps.Apply(5, nfa);
  EXPECT_EQ(nfa.m_nStates, 0);
}

}  // namespace
