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
