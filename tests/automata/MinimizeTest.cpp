// Minimisation: the worked example, the edge cases, merging and removing
// states, and the replayed merges against the MergeStates calls they stand
// for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "TestDfa.h"
#include "TestGrammar.h"
#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

namespace {

TEST(Minimize, WorkedExample) {
  const CGrammar grammar =
      MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"});
  CNfa nfa;
  grammar.BuildNfa(nfa);
  CDfa dfa;
  ASSERT_TRUE(nfa.ToDfa(dfa));
  dfa.Minimize();
  EXPECT_EQ(ToText(dfa),
            "symbols a b\n"
            "state q0 start\n"
            "state q1+q2 final\n"
            "start q0\n"
            "finals q1 q2\n"  // the list as the construction left it; nothing reads it
            "q0 -a-> q1+q2\n"
            "q0 -b-> q1+q2\n"
            "q1+q2 -a-> q1+q2\n"
            "q1+q2 -b-> q1+q2\n");
}

struct Case {
  const char* title;
  const char* states;
  const char* symbols;
  std::vector<std::string> transitions;
  const char* expected;
};

const Case kCases[] = {
    {"one state", "q0*", "a", {"q0 a q0"}, "symbols a\nstate q0 start final\nstart q0\nfinals q0\nq0 -a-> q0\n"},
    {"no two states of the same finality",
     "q0 q1*",
     "ab",
     {"q0 a q1", "q1 b q0"},
     "symbols a b\nstate q0 start\nstate q1 final\nstart q0\nfinals q1\nq0 -a-> q1\nq1 -b-> q0\n"},
    {"same successors on every symbol",
     "q0 q1 q2 q3*",
     "ab",
     {"q0 a q1", "q0 b q2", "q1 a q3", "q2 a q3", "q1 b q3", "q2 b q3"},
     "symbols a b\nstate q0 start\nstate q3 final\nstate q1+q2\nstart q0\nfinals q3\n"
     "q0 -a-> q1+q2\nq0 -b-> q1+q2\nq1+q2 -a-> q3\nq1+q2 -b-> q3\n"},
    {"successors of different finality",
     "q0 q1 q2 q3* q4",
     "ab",
     {"q0 a q1", "q0 b q2", "q1 a q3", "q2 a q4", "q4 b q3"},
     "symbols a b\nstate q0 start\nstate q1\nstate q2\nstate q3 final\nstate q4\nstart q0\n"
     "finals q3\nq0 -a-> q1\nq0 -b-> q2\nq1 -a-> q3\nq2 -a-> q4\nq4 -b-> q3\n"},
    // (q0, q1) is met before (q2, q3) is marked; its list marks it later.
    // q0 and q3 both accept aa only, q2 and q5 a only; q0 is the start.
    {"a pair marked later through its list",
     "q0 q1 q2 q3 q4* q5",
     "a",
     {"q0 a q2", "q1 a q3", "q2 a q4", "q3 a q5", "q5 a q4"},
     "symbols a\nstate q1\nstate q4 final\nstate q0+q3 start\nstate q2+q5\n"
     "start q0+q3\nfinals q4\n"
     "q1 -a-> q0+q3\nq0+q3 -a-> q2+q5\nq2+q5 -a-> q4\n"},
    {"merge into the start, loops and the moved transitions",
     "q0 q1 q2*",
     "ab",
     {"q0 a q1", "q1 a q0", "q0 b q2", "q1 b q2", "q2 a q2"},
     "symbols a b\nstate q2 final\nstate q0+q1 start\nstart q0+q1\nfinals q2\n"
     "q2 -a-> q2\nq0+q1 -a-> q0+q1\nq0+q1 -b-> q2\n"},
    {"a class of three",
     "q0 q1* q2 q3* q4 q5*",
     "ab",
     {"q0 a q1", "q0 b q2", "q2 a q3", "q4 b q5"},
     "symbols a b\nstate q0 start\nstate q2\nstate q4\nstate q1+q3+q5 final\nstart q0\n"
     "finals q1 q3 q5\nq0 -b-> q2\nq0 -a-> q1+q3+q5\nq2 -a-> q1+q3+q5\nq4 -b-> q1+q3+q5\n"},
    // In a DFA with missing moves, the states that cannot reach a final
    // state are equivalent to the trap state the missing moves lead to: they
    // are removed with the moves into them (the trimmed minimal DFA), where
    // merging them kept a dead end with some of the trap's loops.
    {"dead ends go with the trap state",
     "q0 q1 q2 q3 q4*",
     "ab",
     {"q0 a q1", "q0 b q4", "q1 a q2", "q2 b q3", "q4 a q4"},
     "symbols a b\nstate q0 start\nstate q4 final\nstart q0\nfinals q4\n"
     "q0 -b-> q4\nq4 -a-> q4\n"},
    // The empty language: the dead start state stays, without moves.
    {"a dead start state stays alone",
     "q0 q1",
     "ab",
     {"q0 a q1", "q1 a q0"},
     "symbols a b\nstate q0 start\nstart q0\nfinals\n"},
    // A complete DFA keeps its dead state: it is the complete minimal DFA.
    {"a complete DFA keeps its dead state",
     "q0 q1* q2 q3",
     "ab",
     {"q0 a q1", "q0 b q2", "q1 a q1", "q1 b q3", "q2 a q2", "q2 b q3", "q3 a q3", "q3 b q3"},
     "symbols a b\nstate q0 start\nstate q1 final\nstate q2+q3\nstart q0\nfinals q1\n"
     "q0 -a-> q1\nq1 -a-> q1\nq0 -b-> q2+q3\nq1 -b-> q2+q3\nq2+q3 -a-> q2+q3\nq2+q3 -b-> q2+q3\n"},
    {"a missing transition against a live state",
     "q0 q1 q2*",
     "ab",
     {"q0 a q2", "q1 a q2", "q1 b q2"},
     "symbols a b\nstate q0 start\nstate q1\nstate q2 final\nstart q0\nfinals q2\n"
     "q0 -a-> q2\nq1 -a-> q2\nq1 -b-> q2\n"},
    {"two final states, one without moves",
     "q0* q1*",
     "a",
     {"q0 a q1"},
     "symbols a\nstate q0 start final\nstate q1 final\nstart q0\nfinals q0 q1\nq0 -a-> q1\n"},
    {"no states", "", "a", {}, ""},
};

TEST(Minimize, Cases) {
  for (const Case& c : kCases) {
    if (std::string(c.states).empty()) {
      CDfa empty;
      empty.Minimize();
      EXPECT_EQ(empty.m_nStates, 0);
      continue;
    }
    CDfa dfa = MakeDfa(c.states, c.symbols, c.transitions);
    dfa.Minimize();
    EXPECT_EQ(ToText(dfa), c.expected) << c.title;
    dfa.Minimize();  // a minimal DFA stays as it is
    EXPECT_EQ(ToText(dfa), c.expected) << c.title << " (again)";
  }
}

TEST(MergeStates, MovesEveryTransitionToTheMergedState) {
  CDfa dfa =
      MakeDfa("q0 q1 q2 q3*", "ab", {"q0 a q1", "q0 b q2", "q1 a q2", "q2 b q1", "q1 b q3", "q2 a q3", "q3 a q0"});
  dfa.MergeStates(1, 2);
  EXPECT_EQ(ToText(dfa),
            "symbols a b\nstate q0 start\nstate q3 final\nstate q1+q2\nstart q0\nfinals q3\n"
            "q3 -a-> q0\n"
            "q0 -a-> q1+q2\nq0 -b-> q1+q2\n"        // into either
            "q1+q2 -a-> q1+q2\nq1+q2 -b-> q1+q2\n"  // between the two: loops
            "q1+q2 -a-> q3\nq1+q2 -b-> q3\n");      // out of either, by target then symbol
  dfa.MergeStates(2, 0);                            // the higher position first in the name
  EXPECT_EQ(dfa.m_states[1].m_strName, "q1+q2+q0");
  EXPECT_EQ(dfa.m_strStart, "q1+q2+q0");
  EXPECT_FALSE(dfa.m_states[1].m_bFinal);  // the first state's flag
  for (int bad : {-1, 2, 9}) {
    const CString before = ToText(dfa);
    dfa.MergeStates(0, bad);
    dfa.MergeStates(bad, 0);
    EXPECT_EQ(ToText(dfa), before) << bad;
  }
  dfa.MergeStates(1, 1);
  EXPECT_EQ(dfa.m_nStates, 2);
}

// A random DFA (possibly with several transitions on one symbol, as during
// merging) and random disjoint classes: MergeClasses must leave exactly what
// the MergeStates calls leave.
TEST(MergeStates, ReplayEqualsTheCalls) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    const bool large = round >= 300;
    const int n = 1 + static_cast<int>(random() % (large ? 60 : 12));
    const int symbols = 1 + static_cast<int>(random() % 3);
    CDfa dfa;
    for (int i = 0; i < n; ++i) {
      dfa.AddState("q" + std::to_string(i));
      if (random() % 3 == 0) {
        dfa.SetFinalState("q" + std::to_string(i));
      }
    }
    for (int c = 0; c < symbols; ++c) {
      dfa.AddSymbol(static_cast<char>('a' + c));
    }
    dfa.SetStartState("q" + std::to_string(random() % n));
    const int transitions = static_cast<int>(random() % (2 * n * symbols + 1));
    for (int t = 0; t < transitions; ++t) {
      dfa.AddTransition("q" + std::to_string(random() % n), static_cast<char>('a' + random() % symbols),
                        "q" + std::to_string(random() % n));
    }
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) {
      order[i] = i;
    }
    std::shuffle(order.begin(), order.end(), random);
    std::vector<std::vector<int>> classes;
    if (round % 10 == 9) {
      classes.push_back(order);  // everything in one class
    } else {
      for (int i = 0; i < n;) {
        const int size = 1 + static_cast<int>(random() % (large ? 12 : 4));
        classes.emplace_back(order.begin() + i, order.begin() + std::min(n, i + size));
        i += size;
      }
    }
    // Now and then a member that is no state, or one merged already: the
    // calls pass over it.
    if (round % 7 == 0) {
      classes[random() % classes.size()].push_back(static_cast<int>(random() % (n + 3)) - 1);
    }
    if (round % 11 == 0) {
      classes.push_back({static_cast<int>(random() % n), static_cast<int>(random() % n)});
    }

    CDfa replayed = dfa;
    replayed.MergeClasses(classes);
    // The calls, following states by name.
    CDfa called = dfa;
    for (const std::vector<int>& members : classes) {
      if (members[0] < 0 || members[0] >= n) {
        continue;
      }
      CString accumulated = dfa.m_states[members[0]].m_strName;
      for (size_t m = 1; m < members.size(); ++m) {
        if (members[m] < 0 || members[m] >= n) {
          continue;
        }
        const CString& next = dfa.m_states[members[m]].m_strName;
        const int first = called.FindState(accumulated);
        const int second = called.FindState(next);
        if (first >= 0 && second >= 0 && first != second) {
          called.MergeStates(first, second);
          accumulated += "+" + next;
        }
      }
    }
    ASSERT_EQ(ToText(replayed), ToText(called)) << "round " << round;
  }
}

TEST(MergeStates, UnusualTablesAreMergedByName) {
  // A two-target entry keeps the fast replay out; the outcome is the same.
  CDfa dfa = MakeDfa("q0 q1 q2*", "a", {"q0 a q1", "q1 a q2"});
  const CString both[] = {"q1", "q2"};
  dfa.AddTransition("q2", 'a', 2, both);
  CDfa called = dfa;
  dfa.MergeClasses({{0, 1}});
  called.MergeStates(0, 1);
  EXPECT_EQ(ToText(dfa), ToText(called));
  EXPECT_EQ(ToText(dfa),
            "symbols a\nstate q2 final\nstate q0+q1 start\nstart q0+q1\nfinals q2\n"
            "q2 -a-> q1 q2\nq0+q1 -a-> q0+q1\n"
            "q2 -a-> q0+q1\n"  // the two-target entry is not removed, only added to
            "q0+q1 -a-> q2\n");
}

}  // namespace

// Partition refinement and table filling, side by side: the same classes on
// random partial DFAs (missing moves lead to the implicit dead state), small
// enough for every kind of class to occur often.
TEST(MinimizeTest, PartitionRefinementFindsTheClassesOfTableFilling) {
  std::mt19937 random(20261214);
  for (int round = 0; round < 400; ++round) {
    const int states = 1 + static_cast<int>(random() % 30);
    const int symbols = 1 + static_cast<int>(random() % 3);
    CDfa dfa;
    for (int c = 0; c < symbols; ++c) {
      dfa.AddSymbol(static_cast<char>('a' + c));
    }
    for (int i = 0; i < states; ++i) {
      dfa.AddState("q" + std::to_string(i));
    }
    const unsigned missing = random() % 4;  // how often a move is left out
    for (int i = 0; i < states; ++i) {
      for (int c = 0; c < symbols; ++c) {
        if (random() % 4 >= missing) {
          dfa.AddTransition("q" + std::to_string(i), static_cast<char>('a' + c),
                            "q" + std::to_string(random() % static_cast<unsigned>(states)));
        }
      }
      if (random() % 3 == 0) {
        dfa.SetFinalState("q" + std::to_string(i));
      }
    }
    dfa.SetStartState("q0");
    EXPECT_EQ(dfa.FindEquivalentStates(), dfa.FindEquivalentStatesByTable()) << ToText(dfa);
  }
}
