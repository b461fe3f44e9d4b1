// Table filling's steps: rounds, reasons and merges on small DFAs, and the
// rounds checked against their definition and against a search of the
// product automaton.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
#include "automata/AutomatonText.h"
#include "steps/FillingSteps.h"
#include "tests/automata/TestDfa.h"

namespace {

std::vector<std::string> Texts(const CFillingSteps& steps) {
  std::vector<std::string> texts;
  for (int i = 0; i < steps.Count(); ++i) {
    texts.push_back(steps.Text(i));
  }
  return texts;
}

TEST(FillingSteps, WorkedExample) {
  CDfa dfa;
  MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"}).BuildDfa(dfa);
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  EXPECT_EQ(Texts(steps), (std::vector<std::string>{
                              "Round 0 marks final against non-final: (q0, q1), (q0, q2)",
                              "Round 1 marks nothing: the table is complete; the unmarked pairs are equivalent states",
                              "q1 and q2 are equivalent: merged into q1+q2",
                          }));
  EXPECT_EQ(steps.MarkedIn(2, 1), -1);
  EXPECT_EQ(steps.ReasonText(1, 2),
            "(q1, q2) is never marked: on every symbol the two go to the same state or to an unmarked pair");
}

// A chain to one final state: each round marks the pairs one step further
// from it.
TEST(FillingSteps, ChainNeedsThreeRounds) {
  const CDfa dfa = MakeDfa("q0 q1 q2 q3*", "a", {"q0 a q1", "q1 a q2", "q2 a q3", "q3 a q3"});
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  EXPECT_EQ(Texts(steps),
            (std::vector<std::string>{
                "Round 0 marks final against non-final: (q0, q3), (q1, q3), (q2, q3)",
                "Round 1 marks the pairs whose successors on some symbol are marked: (q0, q2) on a → (q1, q3); "
                "(q1, q2) on a → (q2, q3)",
                "Round 2 marks the pairs whose successors on some symbol are marked: (q0, q1) on a → (q1, q2)",
                "Round 3 marks nothing: the table is complete; no two states are equivalent",
            }));
  EXPECT_EQ(steps.ReasonText(1, 0), "(q1, q0) is marked in round 2: on a they go to (q2, q1), marked in round 1");
  EXPECT_EQ(steps.ReasonPair(0, 1), std::make_pair(1, 2));
  EXPECT_EQ(steps.ReasonSymbol(0, 1), 0);
}

// A missing transition leads to the trap state, a row of the table like
// any other: (q1, ∅) is marked in round 0, the pairs moving to it in round
// 1, and the states equivalent to ∅ are removed at the end (the start
// state would stay).
TEST(FillingSteps, MissingTransitions) {
  const CDfa dfa = MakeDfa("q0 q1* q2 q3", "ab", {"q0 a q1", "q1 a q1", "q3 b q2"});
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  EXPECT_EQ(steps.States(), 5);
  EXPECT_EQ(steps.Trap(), 4);
  EXPECT_EQ(Texts(steps),
            (std::vector<std::string>{
                "Round 0 marks final against non-final (∅, the trap state every missing move leads to, is not final): "
                "(q0, q1), (q1, q2), (q1, q3), (q1, ∅)",
                "Round 1 marks the pairs whose successors on some symbol are marked: (q0, q2) on a → (q1, ∅); "
                "(q0, q3) on a → (q1, ∅); (q0, ∅) on a → (q1, ∅)",
                "Round 2 marks nothing: the table is complete; the unmarked pairs are equivalent states",
                "q2, q3 and ∅ are equivalent: no final state can be reached from them. q2 and q3 are removed with "
                "every move into them, as a missing move leads to ∅ just the same",
            }));
  EXPECT_EQ(steps.ReasonText(0, 2), "(q0, q2) is marked in round 1: on a they go to (q1, ∅), marked in round 0");
  EXPECT_EQ(steps.ReasonPair(2, 0), std::make_pair(4, 1));
  EXPECT_EQ(steps.Trapped(), (std::vector<int>{2, 3}));
  CDfa minimal;
  steps.Apply(steps.Count(), minimal);
  EXPECT_EQ(ToText(minimal),
            "symbols a b\nstate q0 start\nstate q1 final\nstart q0\nfinals q1\nq0 -a-> q1\nq1 -a-> q1\n");
}

// The tour's DFA (S->aA|bB, A->b|aU, U->aU, B->b): (q0, q3) moves on b to
// (q2, ∅), which round 1 marks, so it is marked in round 2, not 1 (on a
// as well: (q1, q3) is marked in round 1); the dead end q3 goes with the
// trap, and the minimised DFA is the trimmed one.
TEST(FillingSteps, PairsMovingToTheTrapWaitForItsRound) {
  const CDfa dfa = MakeDfa("q0 q1 q2 q3 q4*", "ab", {"q0 a q1", "q0 b q2", "q1 a q3", "q1 b q4", "q2 b q4", "q3 a q3"});
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  EXPECT_EQ(steps.MarkedIn(2, 5), 1);
  EXPECT_EQ(steps.MarkedIn(0, 3), 2);
  EXPECT_EQ(steps.ReasonText(0, 3), "(q0, q3) is marked in round 2: on a they go to (q1, q3), marked in round 1");
  EXPECT_EQ(steps.ReasonText(2, 5), "(q2, ∅) is marked in round 1: on b they go to (q4, ∅), marked in round 0");
  EXPECT_EQ(steps.MarkedIn(3, 5), -1);
  EXPECT_EQ(steps.Classes(), (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_EQ(steps.Trapped(), (std::vector<int>{3}));
  const std::string expected =
      "symbols a b\nstate q0 start\nstate q4 final\nstate q1+q2\nstart q0\nfinals q4\n"
      "q0 -a-> q1+q2\nq0 -b-> q1+q2\nq1+q2 -b-> q4\n";
  CDfa minimal;
  steps.Apply(steps.Count(), minimal);
  EXPECT_EQ(ToText(minimal), expected);
  CDfa direct = dfa;
  direct.Minimize();
  EXPECT_EQ(ToText(direct), expected);
}

TEST(FillingSteps, ClassOfThreeMergesUnderOneName) {
  const CDfa dfa = MakeDfa("q0 q1 q2* q3 q4*", "a", {"q0 a q2", "q1 a q2", "q3 a q4", "q2 a q2", "q4 a q4"});
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  ASSERT_EQ(steps.Classes(), (std::vector<std::vector<int>>{{0, 1, 3}, {2, 4}}));
  EXPECT_EQ(steps.Text(steps.Count() - 2), "q0, q1 and q3 are equivalent: merged into q0+q1+q3");
  EXPECT_EQ(steps.Text(steps.Count() - 1), "q2 and q4 are equivalent: merged into q2+q4");
}

TEST(FillingSteps, NoPairs) {
  const CFillingSteps one = CFillingSteps::Record(MakeDfa("q0*", "a", {"q0 a q0"}));
  EXPECT_EQ(Texts(one), (std::vector<std::string>{
                            "Round 0: fewer than two states, so no pairs to mark",
                            "Round 1 marks nothing: the table is complete; no two states are equivalent",
                        }));
  const CFillingSteps empty = CFillingSteps::Record(CDfa());
  EXPECT_EQ(empty.States(), 0);
  EXPECT_EQ(empty.Rounds(), 2);
}

// A long table's rounds are summed up after a dozen pairs.
TEST(FillingSteps, LongRoundIsSummedUp) {
  std::string states;
  std::vector<std::string> transitions;
  for (int i = 0; i < 40; ++i) {
    states += "q" + std::to_string(i) + (i == 0 ? "* " : " ");
    transitions.push_back("q" + std::to_string(i) + " a q0");
  }
  const CFillingSteps steps = CFillingSteps::Record(MakeDfa(states, "a", transitions));
  const std::string text = steps.Text(0);
  EXPECT_EQ(text.substr(text.size() - 11), "and 27 more");
  EXPECT_EQ(steps.MarkedPairs(0).size(), 39U);
}

// A chain of 600 states in shuffled order, the last final, each state's b
// looping back to the start: round r marks the state r before the last
// against every other, hundreds of pairs a round, found out of table
// order.  Each round's list is still in table order, holds each pair once,
// and agrees with MarkedIn.
TEST(FillingSteps, LargeRoundsAreListedInTableOrder) {
  constexpr int kStates = 600;
  std::vector<int> chain(kStates);
  for (int i = 0; i < kStates; ++i) {
    chain[static_cast<std::size_t>(i)] = i;
  }
  std::shuffle(chain.begin() + 1, chain.end(), std::mt19937(7));
  const auto name = [&](int i) { return "q" + std::to_string(chain[static_cast<std::size_t>(i)]); };
  std::string states;
  std::vector<std::string> transitions;
  for (int i = 0; i < kStates; ++i) {
    states += "q" + std::to_string(i) + (i == chain.back() ? "* " : " ");
    transitions.push_back(name(i) + " a " + name(std::min(i + 1, kStates - 1)));
    transitions.push_back(name(i) + " b q0");
  }
  const CFillingSteps steps = CFillingSteps::Record(MakeDfa(states, "ab", transitions));
  ASSERT_GT(steps.Rounds(), 3);
  std::vector<int> counted(static_cast<std::size_t>(steps.Rounds()), 0);
  for (int q = 1; q < kStates; ++q) {
    for (int p = 0; p < q; ++p) {
      const int round = steps.MarkedIn(p, q);
      if (round >= 0) {
        ++counted[static_cast<std::size_t>(round)];
      }
    }
  }
  for (int round = 0; round < steps.Rounds(); ++round) {
    const std::vector<std::pair<int, int>> marked = steps.MarkedPairs(round);
    EXPECT_EQ(static_cast<int>(marked.size()), counted[static_cast<std::size_t>(round)]) << round;
    for (std::size_t k = 0; k < marked.size(); ++k) {
      EXPECT_EQ(steps.MarkedIn(marked[k].first, marked[k].second), round);
      if (k > 0) {
        const auto& before = marked[k - 1];
        EXPECT_TRUE(before.second < marked[k].second ||
                    (before.second == marked[k].second && before.first < marked[k].first))
            << round << " " << k;
      }
    }
  }
  EXPECT_GE(steps.MarkedPairs(2).size(), 256U);
}

// The oracle: p and q are distinguishable exactly when, walking both on
// the same input (a missing transition leads to the dead state, -1), some
// pair of exactly one final state is reachable.  A search over the pairs
// of the product.
bool Distinguishable(const CDfa& dfa, int p, int q) {
  const int n = dfa.m_nStates;
  const std::vector<int> next = dfa.SuccessorTable();
  const auto final = [&](int s) { return s >= 0 && dfa.m_states[static_cast<std::size_t>(s)].m_bFinal; };
  std::vector<char> seen(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
  std::vector<std::pair<int, int>> pending{{p, q}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    char& mark = seen[static_cast<std::size_t>((x + 1) * (n + 1) + y + 1)];
    if (mark != 0) {
      continue;
    }
    mark = 1;
    if (final(x) != final(y)) {
      return true;
    }
    for (int c = 0; c < dfa.m_nSymbols; ++c) {
      pending.emplace_back(x < 0 ? -1 : next[static_cast<std::size_t>(x * dfa.m_nSymbols + c)],
                           y < 0 ? -1 : next[static_cast<std::size_t>(y * dfa.m_nSymbols + c)]);
    }
  }
  return false;
}

// On random grammars' DFAs, completed with the trap row where a move is
// missing: every pair is marked in the first round its definition allows,
// for the lowest symbol that allows it; a pair is never marked exactly when
// nothing tells its states apart; the classes are Minimize's, and the
// trap's class is the dead states.
TEST(FillingSteps, RoundsFollowTheirDefinition) {
  std::mt19937 random(23);
  for (int trial = 0; trial < 300; ++trial) {
    const CGrammar grammar = RandomGrammar(random, true);
    CDfa dfa;
    grammar.BuildDfa(dfa);
    const CFillingSteps steps = CFillingSteps::Record(dfa);
    const int trap = steps.Trap();
    ASSERT_EQ(trap < 0, dfa.IsComplete()) << trial;
    ASSERT_EQ(steps.States(), dfa.m_nStates + (trap < 0 ? 0 : 1));
    // The oracle knows the trap as -1.
    const auto oracle = [&](int p) { return p == trap ? -1 : p; };
    const auto successor = [&](int p, int c) {
      const int next = p == trap ? -1 : dfa.Successor(p, dfa.m_symbols[static_cast<std::size_t>(c)]);
      return next < 0 ? trap : next;
    };
    const auto distinguished = [&](int p, int q, int before) {
      const int round = p == q ? -1 : steps.MarkedIn(p, q);
      return round >= 0 && round < before;
    };
    for (int q = 1; q < steps.States(); ++q) {
      for (int p = 0; p < q; ++p) {
        const int round = steps.MarkedIn(p, q);
        ASSERT_EQ(round >= 0, Distinguishable(dfa, oracle(p), oracle(q))) << trial << " " << p << " " << q;
        if (round <= 0) {
          EXPECT_EQ(round == 0, steps.IsFinal(p) != steps.IsFinal(q));
          continue;
        }
        // The lowest symbol whose successors were told apart before this
        // round, and no symbol whose successors were before the last one.
        int lowest = -1;
        for (int c = 0; c < dfa.m_nSymbols && lowest < 0; ++c) {
          if (distinguished(successor(p, c), successor(q, c), round)) {
            lowest = c;
          }
        }
        EXPECT_EQ(steps.ReasonSymbol(p, q), lowest) << trial;
        for (int c = 0; c < dfa.m_nSymbols; ++c) {
          EXPECT_FALSE(distinguished(successor(p, c), successor(q, c), round - 1)) << trial;
        }
      }
    }
    std::vector<std::vector<int>> classes = dfa.FindEquivalentStates();
    const std::vector<int> dead = trap < 0 ? std::vector<int>() : dfa.DeadStates();
    classes.erase(std::remove_if(classes.begin(), classes.end(),
                                 [&](const std::vector<int>& c) {
                                   return std::find(dead.begin(), dead.end(), c[0]) != dead.end();
                                 }),
                  classes.end());
    EXPECT_EQ(steps.Classes(), classes) << trial;
    EXPECT_EQ(steps.Trapped(), dead) << trial;
    EXPECT_TRUE(steps.MarkedPairs(steps.Rounds() - 1).empty());
  }
}

}  // namespace
