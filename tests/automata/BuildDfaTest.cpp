// The grammar's DFA made without the NFA's records (CGrammar::BuildDfa) is
// exactly the DFA of BuildNfa followed by ToDfa: the same text form, the
// same result and the same truncation, on random grammars, the worked
// examples, the largest DFAs and grammars whose fields the checks never saw.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RandomGrammar.h"
#include "TestGrammar.h"
#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

namespace {

struct Built {
  bool result;
  CString text;
};

Built ThroughRecords(const CGrammar& grammar) {
  CNfa nfa;
  grammar.BuildNfa(nfa);
  CDfa dfa;
  const bool result = nfa.ToDfa(dfa);
  EXPECT_EQ(result, !dfa.m_bTruncated);
  return {result, ToText(dfa)};
}

Built Direct(const CGrammar& grammar) {
  CDfa dfa;
  const bool result = grammar.BuildDfa(dfa);
  EXPECT_EQ(result, !dfa.m_bTruncated);
  return {result, ToText(dfa)};
}

// Asserts that both paths agree; `title` names the grammar.
void ExpectSameDfa(const CGrammar& grammar, const std::string& title) {
  const Built expected = ThroughRecords(grammar);
  const Built direct = Direct(grammar);
  EXPECT_EQ(direct.result, expected.result) << title;
  EXPECT_EQ(direct.text, expected.text) << title;
}

// Random right-linear grammars (some with no start variable), and grammars
// that hold only productions fitting either linearity or left-linear ones.
TEST(BuildDfa, RandomGrammarsAgreeWithTheRecords) {
  std::mt19937 random(23);
  for (int round = 0; round < 400; ++round) {
    const bool rightLinear = round % 4 != 3;
    const CGrammar grammar = RandomGrammar(random, rightLinear);
    CNfa nfa;
    grammar.BuildNfa(nfa);
    ExpectSameDfa(grammar, "round " + std::to_string(round) + "\n" + ToText(nfa));
    if (HasFailure()) {
      return;
    }
  }
}

TEST(BuildDfa, Cases) {
  // The expected text is the records' DFA, so the cases leave it out.
  const GrammarCase cases[] = {
      {"worked example", "SA", "ab", 'S', {"S->aS", "S->aA", "A->b"}, nullptr},
      {"shared chains",
       "SAB",
       "abc",
       'S',
       {"S->aS", "S->bS", "S->aaabA", "S->abab", "S->cabA", "A->abaB", "A->ab", "B->bbS", "B->aA", "B->@"},
       nullptr},
      {"no start variable, no '@' state", "A", "a", EMPTY_SYMBOL, {"A->aA"}, nullptr},
      {"no start variable, the '@' start", "A", "a", EMPTY_SYMBOL, {"A->aA", "A->a"}, nullptr},
      {"no start variable, nothing but variables", "SA", "ab", EMPTY_SYMBOL, {"S->@", "A->@"}, nullptr},
      {"start final", "S", "a", 'S', {"S->@", "S->aS"}, nullptr},
      {"undecided linearity", "SA", "ab", 'S', {"S->ab", "A->@", "S->a"}, nullptr},
      {"left-linear: nothing built", "SA", "ab", 'S', {"S->Aa", "A->b"}, nullptr},
      {"left-linear after undecided", "SA", "ab", 'S', {"S->ab", "S->Ab", "A->a"}, nullptr},
      {"a variable with no production", "SAB", "ab", 'S', {"S->aB", "S->bA", "A->a"}, nullptr},
      {"no productions", "S", "a", 'S', {}, nullptr},
  };
  for (const GrammarCase& c : cases) {
    ExpectSameDfa(MakeGrammar(c.variables, c.terminals, c.start, c.productions), c.title);
  }
}

// Exactly the largest DFA, and one state more: the same first states,
// transitions, result and flag.
TEST(BuildDfa, TruncatedLikeTheRecords) {
  for (int k : {9, 10}) {
    std::vector<std::string> productions = {"S->aS", "S->bS", "S->aA"};
    const std::string chain = std::string("ABCDEFGHI").substr(0, static_cast<std::size_t>(k - 1));
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      for (char t : {'a', 'b'}) {
        productions.push_back(std::string(1, chain[i]) + "->" + t + chain[i + 1]);
      }
    }
    productions.push_back(chain.substr(chain.size() - 1) + "->a");
    productions.push_back(chain.substr(chain.size() - 1) + "->b");
    const CGrammar grammar = MakeGrammar("S" + chain, "ab", 'S', productions);
    ExpectSameDfa(grammar, "k = " + std::to_string(k));
    CDfa dfa;
    EXPECT_EQ(grammar.BuildDfa(dfa), k == 9);
    EXPECT_EQ(dfa.m_nStates, k == 9 ? 512 : MAX_DFA_STATES);
  }
  // One long chain: 999 and 1000 letters give 1000 and 1001 DFA states.
  for (int length : {MAX_DFA_STATES - 1, MAX_DFA_STATES}) {
    const CGrammar grammar = MakeGrammar("S", "a", 'S', {"S->" + std::string(static_cast<std::size_t>(length), 'a')});
    ExpectSameDfa(grammar, "chain of " + std::to_string(length));
  }
}

// Long chains that share their ends and differ only in the middle: names
// alike at both ends must still be told apart.
TEST(BuildDfa, LongChainsAlikeAtBothEnds) { ExpectSameDfa(ChainsAlikeAtBothEnds(), "alike at both ends"); }

// Fields the grammar's checks would refuse, written straight into the
// record: both paths read around them alike, and neither reads outside a
// side.
TEST(BuildDfa, UncheckedFields) {
  const struct {
    const char* title;
    const char* left;
    const char* right;
  } bad[] = {
      {"a left side naming no variable", "X", "aS"},
      {"an empty left side", "", "@"},
      {"an empty left side reading", "", "ab"},
      {"a long left side", "SA", "a"},
      {"a target that is no variable", "S", "aX"},
      {"a lone variable", "S", "A"},
      {"two variables", "S", "AB"},
      {"an empty right side", "S", ""},
      {"a letter outside the alphabet", "S", "zS"},
      {"'@' inside a side", "S", "a@S"},
      {"a chain named like a variable", "S", "aaA"},
  };
  for (const auto& b : bad) {
    CGrammar grammar = MakeGrammar("SA", "ab", 'S', {"S->aA", "A->b", "A->@"});
    CProduction& added = grammar.m_productions[grammar.m_nProductions++];
    added.m_strLeft = b.left;
    added.m_strRight = b.right;
    ExpectSameDfa(grammar, b.title);
  }
}

}  // namespace
