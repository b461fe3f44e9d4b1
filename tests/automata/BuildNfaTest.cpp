// The NFA of a grammar: the worked example, its edge cases, and grammars
// with odd fields that must not upset the construction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGrammar.h"
#include "automata/AutomatonText.h"
#include "automata/Nfa.h"

namespace {

// Fields: title, variables, terminals, start, productions and expected text. A state between
// letters is named after the rest still to read, so S->abA gives S -a-> bA and bA -b-> A. A right
// side of terminals ends in "@", and S->@ makes S itself final.
const GrammarCase kCases[] = {
    {"worked example",
     "SA",
     "ab",
     'S',
     {"S->abA", "A->bA", "A->ab", "S->@"},
     "symbols a b\n"
     "state S start final\n"
     "state A\n"
     "state @ final\n"
     "state b\n"
     "state bA\n"
     "start S\n"
     "finals @ S\n"
     "A -a-> b\n"
     "b -b-> @\n"
     "S -a-> bA\n"
     "bA -b-> A\n"
     "A -b-> A\n"},
    {"only the empty production", "S", "a", 'S', {"S->@"}, "symbols a\nstate S start final\nstart S\nfinals S\n"},
    {"one terminal", "A", "a", 'A', {"A->a"}, "symbols a\nstate A start\nstate @ final\nstart A\nfinals @\nA -a-> @\n"},
    {"a chain",
     "A",
     "abc",
     'A',
     {"A->abc"},
     "symbols a b c\nstate A start\nstate @ final\nstate bc\nstate c\nstart A\nfinals @\n"
     "A -a-> bc\nbc -b-> c\nc -c-> @\n"},
    {"shared all-terminal rest",
     "AB",
     "ab",
     'A',
     {"A->ab", "B->ab"},
     "symbols a b\nstate A start\nstate B\nstate @ final\nstate b\nstart A\nfinals @\n"
     "A -a-> b\nb -b-> @\nB -a-> b\n"},
    {"shared rest ending in a variable",
     "ABC",
     "abx",
     'A',
     {"A->abB", "C->xbB"},
     "symbols a b x\nstate A start\nstate B\nstate C\nstate bB\nstart A\nfinals\n"
     "A -a-> bB\nbB -b-> B\nC -x-> bB\n"},
    {"a production given twice",
     "A",
     "ab",
     'A',
     {"A->ab", "A->ab", "A->aA", "A->aA"},
     "symbols a b\nstate A start\nstate @ final\nstate b\nstart A\nfinals @\n"
     "A -a-> b\nb -b-> @\nA -a-> A\n"},
    {"left-linear grammar", "AB", "a", 'A', {"A->Ba", "B->a"}, "symbols\nstart\nfinals\n"},
    {"no start chosen, an all-terminal production",
     "A",
     "a",
     '@',
     {"A->aA", "A->a"},
     "symbols a\nstate A\nstate @ start final\nstart @\nfinals @\nA -a-> @\nA -a-> A\n"},
    {"no start chosen, no all-terminal production",
     "A",
     "a",
     '@',
     {"A->aA", "A->@"},
     "symbols a\nstate A final\nstart\nfinals A\nA -a-> A\n"},
    {"undecided linearity",
     "S",
     "ab",
     'S',
     {"S->ab", "S->@", "S->b"},
     "symbols a b\nstate S start final\nstate @ final\nstate b\nstart S\nfinals @ S\n"
     "S -a-> b\nb -b-> @\nS -b-> @\n"},
    {"order of creation",
     "SAB",
     "ab",
     'B',
     {"S->abS", "A->ba", "B->aaB", "A->@", "B->bb"},
     "symbols a b\nstate S\nstate A final\nstate B start\nstate @ final\nstate a\nstate b\n"
     "state bS\nstate aB\nstart B\nfinals @ A\n"
     "A -b-> a\na -a-> @\nB -b-> b\nb -b-> @\nS -a-> bS\nbS -b-> S\nB -a-> aB\naB -a-> B\n"},
};

// The text form includes order, so the order in which states and transitions are created is
// checked too.
TEST(BuildNfa, Cases) {
  for (const GrammarCase& c : kCases) {
    EXPECT_EQ(ToText(NfaOf(c)), c.expected) << c.title;
  }
}

// Fields written directly, past what the grammar's checks admit: the
// construction reads nothing outside a right side and adds what it can.
struct OddCase {
  const char* title;
  const char* left;
  const char* right;
  const char* expected;
};

// Each case is a single production written into a grammar over S, A and the terminal a. A lone
// variable or an empty left side adds no transition. An empty right side or a long left side still
// adds "@" as final. The byte above 127 is used on a transition although it is not among the
// symbols.
const OddCase kOddCases[] = {
    {"a lone variable", "S", "A", "symbols a\nstate S start\nstate A\nstart S\nfinals\n"},
    {"an empty right side", "S", "", "symbols a\nstate S start\nstate A\nstate @ final\nstart S\nfinals @\n"},
    {"an empty left side", "", "aA", "symbols a\nstate S start\nstate A\nstart S\nfinals\n"},
    {"a long left side", "SA", "a", "symbols a\nstate S start\nstate A\nstate @ final\nstart S\nfinals @\n"},
    {"a byte above 127", "S",
     "\xe9"
     "A",
     "symbols a\nstate S start\nstate A\nstart S\nfinals\nS -\xe9-> A\n"},
};

TEST(BuildNfa, OddFieldsAreSafe) {
  for (const OddCase& c : kOddCases) {
    // The grammar is built with no productions, then slot 0 is written directly and the count is
    // set by hand, bypassing the grammar's checks.
    CGrammar grammar = MakeGrammar("SA", "a", 'S', {});
    // Forced to right-linear; any other linearity builds the empty NFA, as the next test shows.
    grammar.m_nLinearity = LIN_RIGHT;
    grammar.m_productions[0].m_strLeft = c.left;
    grammar.m_productions[0].m_strRight = c.right;
    grammar.m_nProductions = 1;
    CNfa nfa;
    grammar.BuildNfa(nfa);
    EXPECT_EQ(ToText(nfa), c.expected) << c.title;
  }
}

// Counts beyond the arrays: 1000 productions and 1000 terminals, and a negative variable count.
// With the negative count no variable is read, so no state S is made.
TEST(BuildNfa, StrayCountsAndLinearities) {
  CGrammar grammar = MakeGrammar("S", "a", 'S', {"S->aS"});
  grammar.m_nProductions = 1000;
  grammar.m_nVariables = -5;
  grammar.m_nTerminals = 1000;
  CNfa nfa;
  grammar.BuildNfa(nfa);  // stays within the arrays
  EXPECT_LE(nfa.m_nSymbols, MAX_SYMBOLS);
  EXPECT_EQ(nfa.FindState("S"), -1);  // no variable was read
  // Left, both, and out-of-range values all yield the empty text.
  for (int linearity : {LIN_LEFT, LIN_BOTH, -1, 99}) {
    CGrammar other = MakeGrammar("S", "a", 'S', {"S->a"});
    other.m_nLinearity = linearity;
    CNfa empty;
    other.BuildNfa(empty);
    EXPECT_EQ(ToText(empty), "symbols\nstart\nfinals\n") << linearity;
  }
}

TEST(BuildNfa, LargestGrammarBuilds) {
  // 26 variables, 26 terminals, 100 productions of 250 characters.
  const std::string variables = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string terminals = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> productions;
  for (int p = 0; p < 100; ++p) {
    std::string right;
    for (int k = 0; k < 244; ++k) {
      // The step p % 5 + 1 varies how each chain walks the alphabet, so the chains differ.
      right += terminals[(p * 7 + k * (p % 5 + 1)) % 26];
    }
    productions.push_back(std::string(1, variables[p % 26]) + "->" + right +
                          (p % 3 == 0 ? "" : std::string(1, variables[(p + 1) % 26])));
  }
  const CGrammar grammar = MakeGrammar(variables, terminals, 'A', productions);
  CNfa nfa;
  grammar.BuildNfa(nfa);
  EXPECT_GT(nfa.m_nStates, 24000);
  // Each production of L terminals gives L transitions and L−1 chain states. The total is
  // therefore the chain states plus 100: all states minus 26 variables and "@". This holds when no
  // chain state is shared.
  EXPECT_EQ(nfa.m_transitions.m_nCount, nfa.m_nStates - 26 - 1 + 100);
}

}  // namespace
