// Replaying the recorded steps gives exactly what the commands build: the
// NFA of BuildNfa, the DFA of BuildDfa (and ToDfa), the minimal DFA of
// Minimize; and every step part of the way draws only states that keep
// their final place.  On random grammars, the worked examples and long
// chains.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "automata/AutomatonText.h"
#include "steps/FillingSteps.h"
#include "steps/NfaSteps.h"
#include "steps/StepRecord.h"
#include "steps/SubsetSteps.h"

namespace {

// The state names in position order.
std::vector<CString> Names(const CAutomaton& automaton) {
  std::vector<CString> names;
  for (int i = 0; i < automaton.m_nStates; ++i) {
    names.push_back(automaton.m_states[static_cast<std::size_t>(i)].m_strName);
  }
  return names;
}

// Every prefix of the steps draws a prefix of the finished states.
template <typename Steps, typename Automaton>
void ExpectPrefixes(const Steps& steps, const CAutomaton& finished, const std::string& title) {
  const std::vector<CString> all = Names(finished);
  for (int count = 0; count <= steps.Count(); ++count) {
    Automaton part;
    steps.Apply(count, part);
    const std::vector<CString> names = Names(part);
    ASSERT_LE(names.size(), all.size()) << title;
    EXPECT_TRUE(std::equal(names.begin(), names.end(), all.begin())) << title << " after " << count;
    EXPECT_LE(part.m_transitions.m_nCount, finished.m_transitions.m_nCount) << title;
  }
}

void ExpectReplays(const CGrammar& grammar, const std::string& title, bool prefixes = true) {
  CNfa nfa;
  grammar.BuildNfa(nfa);
  const CNfaSteps nfaSteps = CNfaSteps::Record(grammar);
  CNfa replayedNfa;
  nfaSteps.Apply(nfaSteps.Count(), replayedNfa);
  EXPECT_EQ(ToText(replayedNfa), ToText(nfa)) << title;
  EXPECT_EQ(ToText(nfaSteps.Nfa()), ToText(nfa)) << title;

  CDfa dfa;
  grammar.BuildDfa(dfa);
  CDfa throughRecords;
  nfa.ToDfa(throughRecords);
  const CSubsetSteps subsetSteps = CSubsetSteps::Record(nfa);
  CDfa replayedDfa;
  subsetSteps.Apply(subsetSteps.Count(), replayedDfa);
  EXPECT_EQ(ToText(replayedDfa), ToText(dfa)) << title;
  EXPECT_EQ(ToText(replayedDfa), ToText(throughRecords)) << title;

  CDfa minimal = dfa;
  minimal.Minimize();
  const CFillingSteps fillingSteps = CFillingSteps::Record(dfa);
  CDfa replayedMinimal;
  fillingSteps.Apply(fillingSteps.Count(), replayedMinimal);
  EXPECT_EQ(ToText(replayedMinimal), ToText(minimal)) << title;

  if (prefixes) {
    ExpectPrefixes<CNfaSteps, CNfa>(nfaSteps, nfa, title);
    ExpectPrefixes<CSubsetSteps, CDfa>(subsetSteps, dfa, title);
  }
}

TEST(Replay, RandomGrammars) {
  std::mt19937 random(2023);
  for (int trial = 0; trial < 500; ++trial) {
    ExpectReplays(RandomGrammar(random, true), "trial " + std::to_string(trial));
  }
}

TEST(Replay, WorkedExamples) {
  ExpectReplays(MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"}), "NFA example");
  ExpectReplays(MakeGrammar("SA", "ab", 'S', {"S->aS", "S->aA", "A->b"}), "DFA example");
  ExpectReplays(MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"}),
                "minimisation example");
  ExpectReplays(ChainsAlikeAtBothEnds(), "long chains", false);
}

// The three records answer one interface: what exists before the first
// step, each step's text, what is built after k steps (all of them: the
// finished automaton) and the practice question, in the automaton's own
// names.
TEST(Replay, TheRecordsAnswerOneInterface) {
  const CGrammar grammar =
      MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"});
  CNfa nfa;
  grammar.BuildNfa(nfa);
  CDfa dfa;
  grammar.BuildDfa(dfa);
  CDfa minimal = dfa;
  minimal.Minimize();
  const CNfaSteps nfaSteps = CNfaSteps::Record(grammar);
  const CSubsetSteps subsetSteps = CSubsetSteps::Record(nfa);
  const CFillingSteps fillingSteps = CFillingSteps::Record(dfa);
  struct Played {
    const CStepRecord& record;
    std::string finished;
    std::string before;
    std::string question;  // at position 0
  };
  const Played played[] = {
      {nfaSteps, ToText(nfa), "nothing built yet; Right or Space takes the first step.", ""},
      {subsetSteps, ToText(dfa), "the start state q0 = {S}; Right or Space takes the first (state, symbol) pair.",
       "Your turn: q0 = {S} on a reaches which NFA set?  Write it as S,A or {S, A}; {} for none."},
      {fillingSteps, ToText(minimal), "the DFA before minimisation; Right or Space marks round 0.",
       "Your turn: which pairs does round 0 mark (final against non-final)?  Click them in the table, then press "
       "Enter (none: just Enter)."},
  };
  for (const Played& p : played) {
    const CStepRecord& record = p.record;
    ASSERT_GT(record.Count(), 0);
    CAutomaton built;
    record.BuiltAfter(record.Count(), built);
    EXPECT_EQ(ToText(built), p.finished);
    EXPECT_EQ(record.BuiltText(), p.before);
    EXPECT_EQ(record.Question(0), p.question);
    EXPECT_TRUE(record.Question(record.Count()).empty());
  }
  EXPECT_EQ(fillingSteps.Text(0), "Round 0 marks final against non-final: (q0, q1), (q0, q2)");
  // Merges ask nothing.
  EXPECT_TRUE(fillingSteps.Question(fillingSteps.Count() - 1).empty());
}

// Each step of the subset construction adds at most one state and one
// transition, and the step that makes a state adds its transition.
TEST(Replay, SubsetStepsAddOneAtATime) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 100; ++trial) {
    CNfa nfa;
    RandomGrammar(random, true).BuildNfa(nfa);
    const CSubsetSteps steps = CSubsetSteps::Record(nfa);
    CDfa before;
    steps.Apply(0, before);
    EXPECT_EQ(before.m_nStates, steps.States() > 0 ? 1 : 0);
    for (int i = 0; i < steps.Count(); ++i) {
      CDfa after;
      steps.Apply(i + 1, after);
      const CSubsetSteps::Step step = steps.GetStep(i);
      EXPECT_EQ(after.m_nStates - before.m_nStates, step.made ? 1 : 0) << trial;
      EXPECT_EQ(after.m_transitions.m_nCount - before.m_transitions.m_nCount, step.target >= 0 ? 1 : 0) << trial;
      before = after;
    }
  }
}

}  // namespace
