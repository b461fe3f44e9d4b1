// String runs step by step: the set of states after each symbol and the
// verdict, on NFAs, DFAs and minimised DFAs of small grammars; bad inputs;
// and a random differential test against the derivation search.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RandomGrammar.h"
#include "TestGrammar.h"
#include "automata/run/StringRun.h"

namespace {

enum class Kind { Nfa, Dfa, MinimalDfa };

std::shared_ptr<const CRunAutomaton> Compile(const CGrammar& grammar, Kind kind) {
  CNfa nfa;
  grammar.BuildNfa(nfa);
  if (kind == Kind::Nfa) {
    return std::make_shared<CRunAutomaton>(nfa);
  }
  CDfa dfa;
  EXPECT_TRUE(nfa.ToDfa(dfa));
  if (kind == Kind::MinimalDfa) {
    dfa.Minimize();
  }
  return std::make_shared<CRunAutomaton>(dfa);
}

// Every step's set of state names, "S | S,A | @".
std::string Steps(const CStringRun& run) {
  std::string text;
  for (int step = 0; step <= run.GetLastStep(); ++step) {
    if (step > 0) text += " | ";
    std::string names;
    for (int state : run.GetStates(step)) {
      if (!names.empty()) names += ",";
      names += run.GetAutomaton().GetStateName(state);
    }
    text += names;
  }
  return text;
}

struct RunCase {
  const char* title;
  const char* variables;
  const char* terminals;
  std::vector<std::string> productions;
  Kind kind;
  const char* input;
  const char* steps;
  const char* verdict;
};

// The worked example: S->abA, A->bA, A->ab, S->@.  Its NFA has the states
// S, A, @, b, bA; its DFA q0 {S}, q1 {bA}, q2 {A}, q3 {b}, q4 {@}.
const std::vector<std::string> kWorked{"S->abA", "A->bA", "A->ab", "S->@"};
// Nondeterministic: S->aS, S->aA, A->b (DFA q0 {S}, q1 {S,A}, q2 {@}).
const std::vector<std::string> kGuess{"S->aS", "S->aA", "A->b"};
// Ends in a: S->aS, S->bS, S->aA, A->@; minimised the DFA keeps two states.
const std::vector<std::string> kEndsInA{"S->aS", "S->bS", "S->aA", "A->@"};

const RunCase kCases[] = {
    {"worked NFA, ab", "SA", "ab", kWorked, Kind::Nfa, "ab", "S | bA | A",
     "Rejected: ended in state A, which is not final."},
    {"worked NFA, abab", "SA", "ab", kWorked, Kind::Nfa, "abab", "S | bA | A | b | @",
     "Accepted: ended in final state @."},
    {"worked NFA, abbab", "SA", "ab", kWorked, Kind::Nfa, "abbab", "S | bA | A | A | b | @",
     "Accepted: ended in final state @."},
    {"worked NFA, empty", "SA", "ab", kWorked, Kind::Nfa, "", "S", "Accepted: ended in final state S."},
    {"worked NFA, @ is empty", "SA", "ab", kWorked, Kind::Nfa, "@", "S", "Accepted: ended in final state S."},
    {"worked NFA, no move", "SA", "ab", kWorked, Kind::Nfa, "ba", "S", "Rejected: no transition on b from state S."},
    {"worked DFA, ab", "SA", "ab", kWorked, Kind::Dfa, "ab", "q0 | q1 | q2",
     "Rejected: ended in state q2, which is not final."},
    {"worked DFA, abab", "SA", "ab", kWorked, Kind::Dfa, "abab", "q0 | q1 | q2 | q3 | q4",
     "Accepted: ended in final state q4."},
    {"worked DFA, empty", "SA", "ab", kWorked, Kind::Dfa, "", "q0", "Accepted: ended in final state q0."},
    {"worked DFA, stuck", "SA", "ab", kWorked, Kind::Dfa, "abaa", "q0 | q1 | q2 | q3",
     "Rejected: no transition on a from state q3."},
    {"guessing NFA, aab", "SA", "ab", kGuess, Kind::Nfa, "aab", "S | S,A | S,A | @",
     "Accepted: ended in final state @."},
    {"guessing NFA, aa", "SA", "ab", kGuess, Kind::Nfa, "aa", "S | S,A | S,A",
     "Rejected: ended in states S, A, none of them final."},
    {"guessing NFA, stuck", "SA", "ab", kGuess, Kind::Nfa, "aaba", "S | S,A | S,A | @",
     "Rejected: no transition on a from state @."},
    {"guessing NFA, stuck on a set", "SA", "ab", kGuess, Kind::Nfa, "b", "S",
     "Rejected: no transition on b from state S."},
    {"guessing DFA, aab", "SA", "ab", kGuess, Kind::Dfa, "aab", "q0 | q1 | q1 | q2",
     "Accepted: ended in final state q2."},
    {"ends in a, NFA", "SA", "ab", kEndsInA, Kind::Nfa, "bab", "S | S | S,A | S",
     "Rejected: ended in state S, which is not final."},
    {"ends in a, minimal DFA", "SA", "ab", kEndsInA, Kind::MinimalDfa, "aba", "q0 | q1 | q0 | q1",
     "Accepted: ended in final state q1."},
    {"unknown symbol", "SA", "ab", kWorked, Kind::Nfa, "acb", "S | bA",
     "Rejected: c is not a symbol of this automaton."},
    {"unknown symbol, DFA", "SA", "ab", kWorked, Kind::Dfa, "x", "q0",
     "Rejected: x is not a symbol of this automaton."},
};

TEST(StringRun, StepsAndVerdicts) {
  for (const RunCase& c : kCases) {
    const CGrammar grammar = MakeGrammar(c.variables, c.terminals, 'S', c.productions);
    const CStringRun run(Compile(grammar, c.kind), c.input);
    EXPECT_EQ(Steps(run), c.steps) << c.title;
    EXPECT_EQ(run.GetVerdictText(), c.verdict) << c.title;
    EXPECT_EQ(run.IsAccepted(), std::string(c.verdict).rfind("Accepted", 0) == 0) << c.title;
  }
}

// The moves into each step of a nondeterministic run, by name.
TEST(StringRun, MovesTaken) {
  const CStringRun run(Compile(MakeGrammar("SA", "ab", 'S', kGuess), Kind::Nfa), "aab");
  const CRunAutomaton& a = run.GetAutomaton();
  auto names = [&](int step) {
    std::string text;
    for (const CRunMove& m : run.GetMovesInto(step)) {
      text += a.GetStateName(m.m_nFrom) + "-" + a.GetSymbols()[m.m_nSymbol] + "->" + a.GetStateName(m.m_nTo) + " ";
    }
    return text;
  };
  EXPECT_EQ(names(0), "");
  EXPECT_EQ(names(1), "S-a->S S-a->A ");
  EXPECT_EQ(names(2), "S-a->S S-a->A ");
  EXPECT_EQ(names(3), "A-b->@ ");
  EXPECT_EQ(names(4), "");  // past the end
}

// Inputs a student could bring from an older grammar, or none at all.
TEST(StringRun, BadInputs) {
  const CGrammar worked = MakeGrammar("SA", "ab", 'S', kWorked);
  struct Bad {
    const char* title;
    std::string input;
    int lastStep;
    CStringRun::Outcome outcome;
    const char* verdict;
  } const bad[] = {
      {"@ inside a string", "a@", 1, CStringRun::Outcome::UnknownSymbol,
       "Rejected: @ is not a symbol of this automaton."},
      {"a capital letter", "S", 0, CStringRun::Outcome::UnknownSymbol,
       "Rejected: S is not a symbol of this automaton."},
      {"a blank", "a b", 1, CStringRun::Outcome::UnknownSymbol,
       "Rejected: the blank is not a symbol of this automaton."},
      {"a byte outside ASCII", "ab\xc3\xa9", 2, CStringRun::Outcome::UnknownSymbol,
       "Rejected: the byte 0xC3 is not a symbol of this automaton."},
      {"a NUL byte", std::string("a\0b", 3), 1, CStringRun::Outcome::UnknownSymbol,
       "Rejected: the byte 0x00 is not a symbol of this automaton."},
      {"300 symbols", "ab" + std::string(298, 'b'), 300, CStringRun::Outcome::EndedNotFinal,
       "Rejected: ended in state A, which is not final."},
  };
  for (const Bad& b : bad) {
    const CStringRun run(Compile(worked, Kind::Nfa), b.input);
    EXPECT_EQ(run.GetLastStep(), b.lastStep) << b.title;
    EXPECT_EQ(run.GetOutcome(), b.outcome) << b.title;
    EXPECT_EQ(run.GetVerdictText(), b.verdict) << b.title;
  }

  // No start state: a grammar whose start is unchosen and whose NFA has no
  // state "@"; and an automaton with nothing in it.
  const CStringRun noStart(Compile(MakeGrammar("A", "a", EMPTY_SYMBOL, {"A->aA"}), Kind::Nfa), "a");
  EXPECT_EQ(noStart.GetLastStep(), 0);
  EXPECT_TRUE(noStart.GetStates(0).empty());
  EXPECT_EQ(noStart.GetVerdictText(), "Rejected: the automaton has no start state.");
  const CStringRun empty(nullptr, "");
  EXPECT_EQ(empty.GetOutcome(), CStringRun::Outcome::NoStartState);
}

// A set too long to name whole is cut short.
TEST(StringRun, LongSetsAreCutShort) {
  std::vector<std::string> productions;
  for (char v : std::string("SABCDEFGHIJ")) productions.push_back(std::string("S->a") + v);
  const CStringRun run(Compile(MakeGrammar("SABCDEFGHIJ", "a", 'S', productions), Kind::Nfa), "a");
  EXPECT_EQ(run.DescribeStates(1), "S, A, B, C, D, E, F, G, ... (11 states)");
  EXPECT_EQ(run.GetVerdictText(),
            "Rejected: ended in states S, A, B, C, D, E, F, G, ... (11 states), none of them final.");
}

// On random grammars, the NFA, the DFA and the minimised DFA give the
// derivation search's answer on every short string, and the NFA and the DFA
// stop at the same symbol.  Strings with a symbol outside the alphabet stop
// exactly there in all three.
TEST(StringRun, AgreesWithDerivationSearch) {
  std::mt19937 random(13);
  int accepted = 0;
  for (int round = 0; round < 300; ++round) {
    CGrammar grammar = RandomGrammar(random, true);
    if (grammar.m_chStart == EMPTY_SYMBOL) {
      continue;  // the derivation search needs a start variable
    }
    const auto nfa = Compile(grammar, Kind::Nfa);
    const auto dfa = Compile(grammar, Kind::Dfa);
    const auto minimal = Compile(grammar, Kind::MinimalDfa);
    const std::string terminals(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals);
    std::vector<std::string> texts = AllStrings(terminals, 5);
    texts.push_back(terminals + "x" + terminals);
    for (const std::string& text : texts) {
      int depth = 0;
      std::vector<int> path;
      const bool derived = grammar.Derives(text.empty() ? "@" : text, depth, path);
      const CStringRun byNfa(nfa, text);
      const CStringRun byDfa(dfa, text);
      const CStringRun byMinimal(minimal, text);
      const std::string what = std::to_string(round) + " on '" + text + "'";
      ASSERT_EQ(byNfa.IsAccepted(), derived) << what;
      ASSERT_EQ(byDfa.IsAccepted(), derived) << what;
      ASSERT_EQ(byMinimal.IsAccepted(), derived) << what;
      ASSERT_EQ(byNfa.GetLastStep(), byDfa.GetLastStep()) << what;
      for (int step = 0; step <= byDfa.GetLastStep(); ++step) {
        ASSERT_EQ(byDfa.GetStates(step).size(), 1u) << what;
      }
      if (text.find('x') != std::string::npos && byNfa.GetLastStep() == static_cast<int>(terminals.size())) {
        ASSERT_EQ(byNfa.GetOutcome(), CStringRun::Outcome::UnknownSymbol) << what;
      }
      // The minimised DFA is trimmed: it may stop at a missing move before
      // the NFA does (where only dead states are left), never after; when
      // it reaches the x it stops there.
      ASSERT_LE(byMinimal.GetLastStep(), byNfa.GetLastStep()) << what;
      if (text.find('x') != std::string::npos && byMinimal.GetLastStep() == static_cast<int>(terminals.size())) {
        ASSERT_EQ(byMinimal.GetOutcome(), CStringRun::Outcome::UnknownSymbol) << what;
      }
      accepted += derived ? 1 : 0;
    }
  }
  EXPECT_GT(accepted, 200);  // the grammars accept enough strings to matter
}

}  // namespace
