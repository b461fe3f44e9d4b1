// Table filling's steps: rounds, reasons and merges on small DFAs, and the
// rounds checked against their definition and against a search of the
// product automaton.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../automata/RandomGrammar.h"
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

// A missing transition leads to the dead state: told apart from a state
// that can reach a final state, not from one that cannot.
TEST(FillingSteps, MissingTransitions) {
  const CDfa dfa = MakeDfa("q0 q1* q2 q3", "ab", {"q0 a q1", "q1 a q1", "q3 b q2"});
  const CFillingSteps steps = CFillingSteps::Record(dfa);
  EXPECT_EQ(Texts(steps),
            (std::vector<std::string>{
                "Round 0 marks final against non-final: (q0, q1), (q1, q2), (q1, q3)",
                "Round 1 marks the pairs whose successors on some symbol are marked: (q0, q2) on a → (q1, no state); "
                "(q0, q3) on a → (q1, no state)",
                "Round 2 marks nothing: the table is complete; the unmarked pairs are equivalent states",
                "q2 and q3 are equivalent: merged into q2+q3",
            }));
  EXPECT_EQ(steps.ReasonText(0, 2),
            "(q0, q2) is marked in round 1: on a they go to (q1, no state), and q1 can reach a final state, no state "
            "cannot");
  EXPECT_EQ(steps.ReasonPair(2, 0), std::make_pair(CFillingSteps::NO_STATE, 1));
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

// On random grammars' DFAs: every pair is marked in the first round its
// definition allows, for the lowest symbol that allows it; a pair is
// never marked exactly when nothing tells its states apart; and
// the classes are Minimize's.
TEST(FillingSteps, RoundsFollowTheirDefinition) {
  std::mt19937 random(23);
  for (int trial = 0; trial < 300; ++trial) {
    const CGrammar grammar = RandomGrammar(random, true);
    CDfa dfa;
    grammar.BuildDfa(dfa);
    const CFillingSteps steps = CFillingSteps::Record(dfa);
    const auto distinguished = [&](int p, int q, int before) {
      // Told apart before round `before` (the dead state is told apart
      // from live states once round 0 is over).
      if (p == q) {
        return false;
      }
      if (p < 0 || q < 0) {
        return before >= 1 && steps.IsLive(p < 0 ? q : p);
      }
      const int round = steps.MarkedIn(p, q);
      return round >= 0 && round < before;
    };
    for (int q = 1; q < steps.States(); ++q) {
      for (int p = 0; p < q; ++p) {
        const int round = steps.MarkedIn(p, q);
        ASSERT_EQ(round >= 0, Distinguishable(dfa, p, q)) << trial << " " << p << " " << q;
        if (round <= 0) {
          EXPECT_EQ(round == 0, dfa.m_states[p].m_bFinal != dfa.m_states[q].m_bFinal);
          continue;
        }
        // The lowest symbol whose successors were told apart before this
        // round, and no symbol whose successors were before the last one.
        int lowest = -1;
        for (int c = 0; c < dfa.m_nSymbols && lowest < 0; ++c) {
          if (distinguished(dfa.Successor(p, dfa.m_symbols[c]), dfa.Successor(q, dfa.m_symbols[c]), round)) {
            lowest = c;
          }
        }
        EXPECT_EQ(steps.ReasonSymbol(p, q), lowest) << trial;
        for (int c = 0; c < dfa.m_nSymbols; ++c) {
          EXPECT_FALSE(distinguished(dfa.Successor(p, dfa.m_symbols[c]), dfa.Successor(q, dfa.m_symbols[c]), round - 1))
              << trial;
        }
      }
    }
    EXPECT_EQ(steps.Classes(), dfa.FindEquivalentStates()) << trial;
    EXPECT_TRUE(steps.MarkedPairs(steps.Rounds() - 1).empty());
  }
}

}  // namespace
