// Differential test: for hundreds of seeded random grammars, the grammar
// itself, its NFA, its DFA and its minimised DFA must accept the same strings
// (every string up to length 6 over the terminals), and the minimised DFA
// must have as many states as a plain partition refinement says it should.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RandomGrammar.h"
#include "TestGrammar.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"

namespace {

// The grammar's own answer, straight from its productions.
bool GrammarDerives(const CGrammar& grammar, char variable, const std::string& rest) {
  for (int i = 0; i < grammar.m_nProductions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    if (production.m_strLeft[0] != variable) {
      continue;
    }
    const std::string& right = production.m_strRight;
    if (right == "@") {
      if (rest.empty()) {
        return true;
      }
    } else if (production.IsTerminating()) {
      if (rest == right) {
        return true;
      }
    } else {
      const std::string read = right.substr(0, right.size() - 1);
      if (rest.compare(0, read.size(), read) == 0 && rest.size() >= read.size() &&
          GrammarDerives(grammar, right.back(), rest.substr(read.size()))) {
        return true;
      }
    }
  }
  return false;
}

bool GrammarAccepts(const CGrammar& grammar, const std::string& text) {
  if (grammar.m_chStart != EMPTY_SYMBOL) {
    return GrammarDerives(grammar, grammar.m_chStart, text);
  }
  // With no start variable the automaton starts in the accepting state "@",
  // which exists when some right side is all terminals.
  for (int i = 0; i < grammar.m_nProductions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    if (production.m_strRight != "@" && production.IsTerminating()) {
      return text.empty();
    }
  }
  return false;
}

// The NFA run on the table as it stands: the set of current state names.
bool NfaAccepts(const CNfa& nfa, const std::string& text) {
  std::set<CString> current;
  if (nfa.FindState(nfa.m_strStart) >= 0) {
    current.insert(nfa.m_strStart);
  }
  for (char symbol : text) {
    std::set<CString> next;
    for (const CTransition& entry : nfa.m_transitions.m_items) {
      if (entry.m_chSymbol == symbol && current.count(entry.m_strFrom) != 0) {
        next.insert(entry.m_strTargets.begin(), entry.m_strTargets.end());
      }
    }
    current.swap(next);
  }
  for (const CString& name : current) {
    if (nfa.IsFinalState(name)) {
      return true;
    }
  }
  return false;
}

// A DFA's moves: (from, symbol) -> target position; fails the test when a
// pair has two, a target is no state, or a name is used twice.
std::map<std::pair<int, char>, int> DfaMoves(const CDfa& dfa) {
  std::map<std::pair<int, char>, int> moves;
  std::set<CString> names;
  for (const CState& state : dfa.m_states) {
    EXPECT_TRUE(names.insert(state.m_strName).second) << state.m_strName;
  }
  for (const CTransition& entry : dfa.m_transitions.m_items) {
    EXPECT_EQ(entry.m_nTargets, 1);
    const int from = dfa.FindState(entry.m_strFrom);
    const int to = dfa.FindState(entry.m_strTargets[0]);
    EXPECT_GE(from, 0) << entry.m_strFrom;
    EXPECT_GE(to, 0) << entry.m_strTargets[0];
    EXPECT_TRUE(moves.emplace(std::make_pair(from, entry.m_chSymbol), to).second)
        << "two moves from " << entry.m_strFrom << " on " << entry.m_chSymbol;
  }
  return moves;
}

// The DFA run; a missing transition rejects.
bool DfaAccepts(const CDfa& dfa, const std::map<std::pair<int, char>, int>& moves, const std::string& text) {
  int state = dfa.FindState(dfa.m_strStart);
  for (char symbol : text) {
    if (state < 0) {
      return false;
    }
    const auto found = moves.find({state, symbol});
    state = found == moves.end() ? -1 : found->second;
  }
  return state >= 0 && dfa.m_states[state].m_bFinal;
}

// Moore's partition refinement on the DFA completed with a dead state:
// the number of classes that hold at least one real state.
int MinimalStateCount(const CDfa& dfa, const std::map<std::pair<int, char>, int>& moves) {
  const int n = dfa.m_nStates;
  const int dead = n;
  std::vector<int> block(n + 1, 0);
  for (int p = 0; p < n; ++p) {
    block[p] = dfa.m_states[p].m_bFinal ? 1 : 0;
  }
  int blocks = 0;
  for (;;) {
    std::map<std::vector<int>, int> signatures;
    std::vector<int> next(n + 1);
    for (int p = 0; p <= n; ++p) {
      std::vector<int> signature{block[p]};
      for (char symbol : dfa.m_symbols) {
        const auto found = p == dead ? moves.end() : moves.find({p, symbol});
        signature.push_back(block[found == moves.end() ? dead : found->second]);
      }
      next[p] = signatures.emplace(signature, static_cast<int>(signatures.size())).first->second;
    }
    block.swap(next);
    if (static_cast<int>(signatures.size()) == blocks) {
      break;
    }
    blocks = static_cast<int>(signatures.size());
  }
  // A DFA with a missing move minimises to the trimmed DFA: the dead
  // state's block is not drawn, only the start stays when it is in it.
  std::set<int> real(block.begin(), block.begin() + n);
  const bool partial = static_cast<int>(moves.size()) < n * static_cast<int>(dfa.m_symbols.size());
  if (partial && real.count(block[dead]) != 0) {
    real.erase(block[dead]);
    return std::max(static_cast<int>(real.size()), 1);
  }
  return static_cast<int>(real.size());
}

TEST(Differential, GrammarNfaDfaAndMinimalDfaAgree) {
  std::mt19937 random(7);
  int merged = 0;
  for (int round = 0; round < 400; ++round) {
    const bool rightLinear = round % 4 != 3;
    const CGrammar grammar = RandomGrammar(random, rightLinear);
    ASSERT_NE(grammar.m_nLinearity, LIN_LEFT);
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDfa dfa;
    ASSERT_TRUE(nfa.ToDfa(dfa));
    CDfa minimal = dfa;
    minimal.Minimize();

    const auto dfaMoves = DfaMoves(dfa);
    const auto minimalMoves = DfaMoves(minimal);
    std::string terminals(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals);
    std::string description;
    for (int i = 0; i < grammar.m_nProductions; ++i) {
      description += grammar.GetProduction(i) + " ";
    }
    description += "start ";
    description += grammar.m_chStart;
    for (const std::string& text : AllStrings(terminals, 6)) {
      const bool expected = GrammarAccepts(grammar, text);
      ASSERT_EQ(NfaAccepts(nfa, text), expected) << description << " on '" << text << "'";
      ASSERT_EQ(DfaAccepts(dfa, dfaMoves, text), expected) << description << " on '" << text << "'";
      ASSERT_EQ(DfaAccepts(minimal, minimalMoves, text), expected) << description << " on '" << text << "'";
    }
    ASSERT_EQ(minimal.m_nStates, MinimalStateCount(dfa, dfaMoves)) << description;
    merged += dfa.m_nStates - minimal.m_nStates;
  }
  EXPECT_GT(merged, 100);  // the grammars do exercise the merging
}

}  // namespace
