// The automaton records: adding states, symbols, finals and transitions,
// the DFA's name generator and its successors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

namespace {

TEST(Automaton, AddingOperations) {
  CNfa nfa;
  nfa.AddState("S");
  nfa.AddState("A");
  EXPECT_TRUE(nfa.SetFinalState("S"));
  nfa.AddState("S");  // present: nothing changes, S keeps its flag
  EXPECT_TRUE(nfa.SetFinalState("S"));
  EXPECT_FALSE(nfa.SetFinalState("s"));
  EXPECT_FALSE(nfa.SetStartState("X"));
  EXPECT_EQ(nfa.m_strStart, "");
  EXPECT_TRUE(nfa.SetStartState("A"));
  EXPECT_FALSE(nfa.SetStartState("X"));  // the old start stays
  nfa.AddSymbol('b');
  nfa.AddSymbol('a');
  nfa.AddSymbol('b');
  EXPECT_FALSE(nfa.AddTransition("X", 'a', "S"));
  EXPECT_TRUE(nfa.AddTransition("S", 'a', "Nowhere"));  // targets are not checked
  EXPECT_TRUE(nfa.AddTransition("A", 'z', "S"));        // nor symbols
  EXPECT_EQ(ToText(nfa),
            "symbols b a\n"
            "state S final\n"
            "state A start\n"
            "start A\n"
            "finals S\n"
            "S -a-> Nowhere\n"
            "A -z-> S\n");
  EXPECT_EQ(nfa.m_nStates, 2);
  EXPECT_EQ(nfa.m_nFinals, 1);
  EXPECT_TRUE(nfa.IsFinalState("S"));
  EXPECT_FALSE(nfa.IsFinalState("A"));
  EXPECT_TRUE(nfa.IsStartState("A"));
  EXPECT_TRUE(nfa.HasTransition("S", 'a', "Nowhere"));
  EXPECT_FALSE(nfa.HasTransition("S", 'b', "Nowhere"));
  EXPECT_EQ(nfa.FindState("A"), 1);
  EXPECT_EQ(nfa.FindState("a"), -1);
}

TEST(Automaton, DirectEditsNeverGiveAWrongPosition) {
  CNfa nfa;
  nfa.AddState("S");
  nfa.AddState("A");
  nfa.m_states[1].m_strName = "B";  // written from outside
  EXPECT_EQ(nfa.FindState("A"), -1);
  nfa.m_nStates = 1;
  EXPECT_EQ(nfa.FindState("B"), -1);
  EXPECT_EQ(nfa.FindState("S"), 0);
  nfa.m_nStates = 2;  // a state appended from outside is found
  EXPECT_EQ(nfa.FindState("B"), 1);
}

TEST(Dfa, NextStateNameCountsOn) {
  CDfa dfa;
  std::vector<CString> names;
  for (int i = 0; i < 1001; ++i) {
    names.push_back(dfa.NextStateName());
  }
  const struct {
    int call;  // 1-based
    const char* name;
  } cases[] = {{1, "q0"},     {10, "q9"},    {11, "q10"},   {20, "q19"},    {21, "q20"},    {100, "q99"},
               {101, "q100"}, {110, "q109"}, {111, "q110"}, {1000, "q999"}, {1001, "q1000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(names[c.call - 1], c.name) << c.call;
  }
}

// States q0 ... q3 over the given symbols, nothing else.
CDfa FourStates(const std::string& symbols) {
  CDfa dfa;
  for (const char* name : {"q0", "q1", "q2", "q3"}) {
    dfa.AddState(name);
  }
  for (char symbol : symbols) {
    dfa.AddSymbol(symbol);
  }
  return dfa;
}

TEST(Dfa, SuccessorIsTheLowestTarget) {
  CDfa dfa = FourStates("ab");
  dfa.AddTransition("q0", 'a', "q3");
  dfa.AddTransition("q0", 'a', "q2");  // two on one symbol, as during merging
  dfa.AddTransition("q1", 'b', "q0");
  dfa.AddTransition("q2", 'a', "gone");
  EXPECT_EQ(dfa.Successor(0, 'a'), 2);
  EXPECT_EQ(dfa.Successor(0, 'b'), -1);
  EXPECT_EQ(dfa.Successor(1, 'b'), 0);
  EXPECT_EQ(dfa.Successor(2, 'a'), -1);  // to a name that is no state
  EXPECT_EQ(dfa.Successor(4, 'a'), -1);
  EXPECT_EQ(dfa.Successor(-1, 'a'), -1);
}

TEST(Dfa, RemoveStateKeepsOrderAndTransitions) {
  CDfa dfa = FourStates("a");
  dfa.SetFinalState("q2");
  dfa.AddTransition("q1", 'a', "q2");
  dfa.RemoveState(1);
  dfa.RemoveState(7);
  EXPECT_EQ(ToText(dfa),
            "symbols a\n"
            "state q0\n"
            "state q2 final\n"
            "state q3\n"
            "start\n"
            "finals q2\n"
            "q1 -a-> q2\n");
  EXPECT_EQ(dfa.FindState("q3"), 2);
}

}  // namespace
