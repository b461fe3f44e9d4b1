// The subset construction: worked examples, moves, edge cases and the stop
// at MAX_DFA_STATES states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGrammar.h"
#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "tests/reference/NfaMoves.h"

namespace {

// Each expected text lists the symbols, then the states with their start and final flags, then the
// moves: first the moves that reached each new state, in numbering order, then the moves back to
// states already known. Both '@' cases leave the start variable unchosen; the DFA still gets a
// start q0 without moves, and q0 is final only in the case with A->a.
const GrammarCase kCases[] = {
    {"worked example",
     "SA",
     "ab",
     'S',
     {"S->aS", "S->aA", "A->b"},
     "symbols a b\nstate q0 start\nstate q1\nstate q2 final\nstart q0\nfinals q2\n"
     "q0 -a-> q1\nq1 -b-> q2\nq1 -a-> q1\n"},
    {"a loop found after discovery",
     "S",
     "ab",
     'S',
     {"S->aS", "S->b"},
     "symbols a b\nstate q0 start\nstate q1 final\nstart q0\nfinals q1\n"
     "q0 -b-> q1\nq0 -a-> q0\n"},
    {"start without moves, final", "S", "a", 'S', {"S->@"}, "symbols a\nstate q0 start final\nstart q0\nfinals\n"},
    {"start without moves, not final", "SA", "a", 'S', {"A->a"}, "symbols a\nstate q0 start\nstart q0\nfinals\n"},
    {"no start state in the NFA", "A", "a", '@', {"A->aA"}, "symbols a\nstate q0 start\nstart q0\nfinals\n"},
    {"the '@' start", "A", "a", '@', {"A->aA", "A->a"}, "symbols a\nstate q0 start final\nstart q0\nfinals\n"},
    {"breadth-first numbering",
     "SAB",
     "ab",
     'S',
     {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"},
     "symbols a b\nstate q0 start\nstate q1 final\nstate q2 final\nstart q0\nfinals q1 q2\n"
     "q0 -a-> q1\nq0 -b-> q2\nq1 -a-> q1\nq1 -b-> q2\nq2 -a-> q1\nq2 -b-> q2\n"},
    {"third symbol from the end",
     "SAB",
     "ab",
     'S',
     {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->a", "B->b"},
     "symbols a b\n"
     "state q0 start\nstate q1\nstate q2\nstate q3\nstate q4 final\nstate q5 final\n"
     "state q6 final\nstate q7 final\n"
     "start q0\nfinals q4 q5 q6 q7\n"
     "q0 -a-> q1\nq1 -a-> q2\nq1 -b-> q3\nq2 -a-> q4\nq2 -b-> q5\nq3 -a-> q6\nq3 -b-> q7\n"
     "q0 -b-> q0\nq4 -a-> q4\nq4 -b-> q5\nq5 -a-> q6\nq5 -b-> q7\nq6 -a-> q2\nq6 -b-> q3\n"
     "q7 -a-> q1\nq7 -b-> q0\n"},
};

// Each grammar goes two ways, BuildNfa then ToDfa, and BuildDfa alone. Both must give the same
// text, and neither may reach the state cap.
TEST(ToDfa, Cases) {
  for (const GrammarCase& c : kCases) {
    const CNfa nfa = NfaOf(c);
    const CString before = ToText(nfa);
    CDfa dfa;
    EXPECT_TRUE(nfa.ToDfa(dfa)) << c.title;
    EXPECT_FALSE(dfa.m_bTruncated) << c.title;
    EXPECT_EQ(ToText(dfa), c.expected) << c.title;
    EXPECT_EQ(ToText(nfa), before) << c.title;  // the NFA is only read
    CDfa direct;                                // the same DFA without the NFA's records
    EXPECT_TRUE(MakeGrammar(c.variables, c.terminals, c.start, c.productions).BuildDfa(direct)) << c.title;
    EXPECT_EQ(ToText(direct), c.expected) << c.title;
  }
}

// X -a-> Y, X -a-> Z, Y -a-> Z, Z -a-> Z, Y -b-> Z, Z -b-> Y.
CNfa RepeatingNfa() {
  CNfa nfa;
  for (const char* name : {"X", "Y", "Z"}) {
    nfa.AddState(name);
  }
  nfa.AddSymbol('a');
  nfa.AddSymbol('b');
  nfa.SetStartState("X");
  nfa.SetFinalState("Z");
  // X's a-moves go into the table Z first, then Y, so the table order differs from the order of
  // the states.
  nfa.AddTransition("X", 'a', "Z");
  nfa.AddTransition("X", 'a', "Y");
  nfa.AddTransition("Y", 'a', "Z");
  nfa.AddTransition("Z", 'a', "Z");
  nfa.AddTransition("Y", 'b', "Z");
  nfa.AddTransition("Z", 'b', "Y");
  return nfa;
}

// NfaMove replaces the set with the states its members reach on the symbol, and returns whether
// any state reached is final. Targets come member by member in set order, and each member's
// targets in the NFA's state order: X on a gives Y, Z even though X -a-> Z was added first, and
// {Y, Z} on b gives Z (from Y), then Y (from Z). Unknown or empty names reach nothing.
TEST(ToDfa, MoveListsEveryArrivalInPositionOrder) {
  const CNfa nfa = RepeatingNfa();
  const struct {
    std::vector<CString> set;
    char symbol;
    std::vector<CString> expected;
    bool final;
  } cases[] = {
      {{"X"}, 'a', {"Y", "Z"}, true},       // position order, not table order
      {{"Y", "Z"}, 'a', {"Z", "Z"}, true},  // reached twice, listed twice
      {{"Y", "Z"}, 'b', {"Z", "Y"}, true}, {{"Y"}, 'b', {"Z"}, true},
      {{"Z"}, 'b', {"Y"}, false},          {{"X"}, 'b', {}, false},
      {{"W", ""}, 'a', {}, false},         {{}, 'a', {}, false},
  };
  for (const auto& c : cases) {
    std::vector<CString> set = c.set;
    int count = static_cast<int>(set.size());
    // count goes in as the set's size and comes back as the number of arrivals, duplicates
    // included.
    EXPECT_EQ(NfaMove(nfa, c.symbol, count, set), c.final);
    EXPECT_EQ(set, c.expected);
    EXPECT_EQ(count, static_cast<int>(c.expected.size()));
  }
}

TEST(ToDfa, RepeatedAndReorderedSetsAreKnown) {
  const CNfa nfa = RepeatingNfa();
  CDfa dfa;
  // States are numbered as they are found: q0 {X}, q1 {Y, Z}, q2 {Z}, q3 {Y}. X on b reaches
  // nothing, so q0 has no b move.
  EXPECT_TRUE(nfa.ToDfa(dfa));
  // {Y, Z} on a gives [Z, Z] = {Z}: one new state; on b it gives [Z, Y],
  // the set q1 again.
  EXPECT_EQ(ToText(dfa),
            "symbols a b\nstate q0 start\nstate q1 final\nstate q2 final\nstate q3\n"
            "start q0\nfinals q1 q2\n"
            "q0 -a-> q1\nq1 -a-> q2\nq2 -b-> q3\n"
            "q1 -b-> q1\nq2 -a-> q2\nq3 -a-> q2\nq3 -b-> q2\n");
}

// A chain X0 -a-> X1 -a-> ... of `length` NFA states: its DFA has as many.
CNfa ChainNfa(int length) {
  CNfa nfa;
  nfa.AddSymbol('a');
  for (int i = 0; i < length; ++i) {
    nfa.AddState("X" + std::to_string(i));
    if (i > 0) {
      nfa.AddTransition("X" + std::to_string(i - 1), 'a', "X" + std::to_string(i));
    }
  }
  nfa.SetStartState("X0");
  // length must be at least one, or the final state would be named X-1. Each Xi reaches only Xi+1,
  // so every subset holds one state and the DFA has length states.
  nfa.SetFinalState("X" + std::to_string(length - 1));
  return nfa;
}

TEST(ToDfa, StopsBeyondTheLargestDfa) {
  CDfa exact;
  // A chain of exactly MAX_DFA_STATES states fits, and the last state numbered from q0 is the
  // final end of the chain.
  EXPECT_TRUE(ChainNfa(MAX_DFA_STATES).ToDfa(exact));
  EXPECT_FALSE(exact.m_bTruncated);
  EXPECT_EQ(exact.m_nStates, MAX_DFA_STATES);
  EXPECT_EQ(exact.m_states.back().m_strName, "q999");
  EXPECT_TRUE(exact.m_states.back().m_bFinal);

  CDfa stopped;
  // With one state more, ToDfa returns false. It keeps MAX_DFA_STATES states and only the moves
  // among them, one fewer than the states, sets m_bTruncated, and the text ends with a truncated
  // line.
  EXPECT_FALSE(ChainNfa(MAX_DFA_STATES + 1).ToDfa(stopped));
  EXPECT_TRUE(stopped.m_bTruncated);
  EXPECT_EQ(stopped.m_nStates, MAX_DFA_STATES);
  EXPECT_EQ(stopped.m_transitions.m_nCount, MAX_DFA_STATES - 1);
  const CString text = ToText(stopped);
  EXPECT_EQ(text.substr(text.size() - 10), "truncated\n");
}

TEST(ToDfa, KthSymbolFromTheEnd) {
  // The tenth symbol from the end is an a: 2^10 = 1024 subsets are reachable.
  std::vector<std::string> productions = {"S->aS", "S->bS", "S->aA"};
  const std::string chain = "ABCDEFGHI";
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    for (char t : {'a', 'b'}) {
      productions.push_back(std::string(1, chain[k]) + "->" + t + chain[k + 1]);
    }
  }
  productions.push_back("I->a");
  productions.push_back("I->b");
  const CGrammar grammar = MakeGrammar("S" + chain, "ab", 'S', productions);
  CNfa nfa;
  grammar.BuildNfa(nfa);
  CDfa dfa;
  // More subsets are reachable than MAX_DFA_STATES allows, so the construction stops at the cap.
  EXPECT_FALSE(nfa.ToDfa(dfa));
  EXPECT_EQ(dfa.m_nStates, MAX_DFA_STATES);

  // This drops I->a and I->b, then H->aI and H->bI, and ends the chain at H: the ninth symbol from
  // the end, 2^9 = 512 subsets, which fit.
  productions.pop_back();
  productions.pop_back();
  productions.resize(productions.size() - 2);
  productions.push_back("H->a");
  productions.push_back("H->b");
  const CGrammar smaller = MakeGrammar("S" + chain.substr(0, 8), "ab", 'S', productions);
  CNfa nine;
  smaller.BuildNfa(nine);
  CDfa fits;
  EXPECT_TRUE(nine.ToDfa(fits));
  EXPECT_EQ(fits.m_nStates, 512);
}

}  // namespace
