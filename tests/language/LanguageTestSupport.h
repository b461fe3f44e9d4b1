// Grammars, strings and a brute-force oracle for the language tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "derivation/DerivationSearch.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "tests/automata/RandomGrammar.h"
#include "tests/automata/TestGrammar.h"

namespace language_test {

// Grammars made through the grammar's own operations (TestGrammar.h).
using ::MakeGrammar;

// A grammar written as "S->aS|b, A->Ab" (alternatives with '|', productions
// separated by ", "): its variables, terminals and start (the first left
// side) are read off the text, all variables first in order of appearance.
inline CGrammar Grammar(const std::string& text, const std::string& extraTerminals = "") {
  std::string variables;
  std::string terminals;
  for (char c : text + extraTerminals) {
    if (IsVariableSymbol(c) && variables.find(c) == std::string::npos) {
      variables += c;
    }
    if (IsTerminalSymbol(c) && terminals.find(c) == std::string::npos) {
      terminals += c;
    }
  }
  std::vector<std::string> productions;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find(", ", from);
    const std::string one = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    const std::string left = one.substr(0, one.find("->"));
    std::string rights = one.substr(one.find("->") + 2);
    std::size_t r = 0;
    while (r <= rights.size()) {
      const std::size_t bar = rights.find('|', r);
      productions.push_back(left + "->" + rights.substr(r, bar == std::string::npos ? std::string::npos : bar - r));
      if (bar == std::string::npos) {
        break;
      }
      r = bar + 1;
    }
    if (end == std::string::npos) {
      break;
    }
    from = end + 2;
  }
  return MakeGrammar(variables, terminals, text.empty() ? EMPTY_SYMBOL : text[0], productions);
}

// A random grammar over S, A, B, C and a, b, c: `linearity` LIN_RIGHT gives
// productions w, wB and @; LIN_LEFT gives w, Bw and @.  Words are one to
// three terminals long.
inline CGrammar RandomGrammar(std::mt19937& random, int linearity) {
  return RandomShapedGrammar(random, 10, 2, 5, linearity, false);
}

// The grammar's terminals as a sorted alphabet.
inline std::string SortedTerminals(const CGrammar& grammar) {
  std::string terminals(grammar.m_terminals, grammar.m_terminals + grammar.m_nTerminals);
  return CLanguageDfa::UnitedAlphabet(terminals, "");
}

// The oracle: the grammar's own derivation search from its start variable
// (what CGrammar::Derives answers), one search object kept over many
// strings so that what it learns is reused.
class COracle {
 public:
  explicit COracle(const CGrammar& grammar) : m_grammar(grammar), m_search(m_grammar) {}
  bool Derives(const std::string& text) {
    int depth = 0;
    std::vector<int> path;
    return m_search.DeriveFrom(text, depth, path, m_grammar.m_chStart);
  }

 private:
  CGrammar m_grammar;
  CDerivationSearch m_search;
};

// A complete DFA in a short text form: one group per state in number order,
// "0* a1 b2" (a * marks a final state), groups separated by " | "; the
// start is named first as "start 0: ".
inline std::string Describe(const CLanguageDfa& dfa) {
  std::string text = "start " + std::to_string(dfa.m_start) + ":";
  for (int q = 0; q < dfa.m_nStates; ++q) {
    text += (q == 0 ? " " : " | ") + std::to_string(q) + (dfa.IsFinal(q) ? "*" : "");
    for (int c = 0; c < dfa.Symbols(); ++c) {
      text += " " + std::string(1, dfa.m_alphabet[static_cast<std::size_t>(c)]) + std::to_string(dfa.Next(q, c));
    }
  }
  return text;
}

}  // namespace language_test
