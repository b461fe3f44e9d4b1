// Grammars that the benchmarks share: the largest and the worst inputs the
// dialogs admit for the automaton commands, and the grammars that accept
// every string for the substring run.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "grammar/Grammar.h"

namespace bench_grammars {

// A grammar of these variables and terminals, with this start, whose
// productions must all be accepted.
inline CGrammar Build(const std::string& variables, const std::string& terminals, char start,
                      const std::vector<std::string>& productions) {
  CGrammar grammar;
  for (char v : variables) {
    grammar.AddVariable(v);
  }
  for (char t : terminals) {
    grammar.AddTerminal(t);
  }
  grammar.SetStart(start);
  for (const std::string& text : productions) {
    CString reason;
    if (!grammar.AddProduction(text, reason)) {
      throw std::runtime_error(text + ": " + reason);
    }
  }
  return grammar;
}

// 26 variables, 26 terminals and 100 right-linear productions of 250
// characters, such as A->(246 terminals)B: about 24600 chain states.
inline CGrammar LargestGrammar() {
  const std::string variables = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string terminals = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> productions;
  for (int p = 0; p < 100; ++p) {
    std::string text = std::string(1, variables[p % 26]) + "->";
    for (int k = 0; k < 246; ++k) {
      text += terminals[(p * 7 + k * (p % 5 + 1)) % 26];
    }
    text += variables[(p + 1) % 26];
    productions.push_back(text);
  }
  return Build(variables, terminals, 'A', productions);
}

// The ninth symbol from the end is an a, over a and b, with four counter
// variables W, X, Y, Z that every b sets going and that never accept.  The
// DFA has 954 states; the counters make no difference to the language, so
// its minimal DFA has the 512 states of the plain language: 442 merges.
inline CGrammar NearlyLargestDfaGrammar() {
  std::vector<std::string> productions = {"S->aS", "S->bS", "S->aA", "S->bW"};
  const std::string chain = "ABCDEFGH";
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    productions.push_back(std::string(1, chain[k]) + "->a" + chain[k + 1]);
    productions.push_back(std::string(1, chain[k]) + "->b" + chain[k + 1]);
  }
  productions.push_back("H->a");
  productions.push_back("H->b");
  const std::string counter = "WXYZ";
  for (size_t k = 0; k < counter.size(); ++k) {
    productions.push_back(std::string(1, counter[k]) + "->a" + counter[k]);
    productions.push_back(std::string(1, counter[k]) + "->b" + counter[(k + 1) % counter.size()]);
  }
  return Build("S" + chain + counter, "ab", 'S', productions);
}

// S->aS and `count` productions S->a^length t V, with t and V running over
// the other terminals and the variables: every production has its own chain
// of `length` states named by ever shorter rests of about `length`
// characters, and after a^j the DFA's set holds S and the j-th chain state of
// every production, so about length + 3 DFA states stand for sets of up to
// count + 1 long names.
inline CGrammar LongChainGrammar(int count, int length) {
  const std::string variables = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  const std::string terminals = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> productions = {"S->aS"};
  for (int p = 0; p < count; ++p) {
    productions.push_back("S->" + std::string(static_cast<std::size_t>(length), 'a') + terminals[1 + p % 25] +
                          variables[p / 25 % 26]);
  }
  return Build(variables, terminals, 'S', productions);
}

// S->aS, S->bS, S->aA1 and a chain of k - 1 further variables reading a or b:
// the k-th symbol from the end is a.  Its minimal DFA has 2^k states.
inline CGrammar KthFromEndGrammar(int k) {
  const std::string chain = "ABCDEFGHIJ";
  std::vector<std::string> productions = {"S->aS", "S->bS"};
  if (k == 1) {
    productions.push_back("S->a");
  } else {
    productions.push_back(std::string("S->a") + chain[0]);
    for (int j = 0; j + 2 < k; ++j) {
      productions.push_back(std::string(1, chain[static_cast<std::size_t>(j)]) + "->a" +
                            chain[static_cast<std::size_t>(j) + 1]);
      productions.push_back(std::string(1, chain[static_cast<std::size_t>(j)]) + "->b" +
                            chain[static_cast<std::size_t>(j) + 1]);
    }
    productions.push_back(std::string(1, chain[static_cast<std::size_t>(k) - 2]) + "->a");
    productions.push_back(std::string(1, chain[static_cast<std::size_t>(k) - 2]) + "->b");
  }
  return Build("S" + chain.substr(0, static_cast<std::size_t>(k) - 1), "ab", 'S', productions);
}

// S->aS | bS | cS | @ (right-linear) or S->Sa | Sb | Sc | @ (left-linear):
// every string over a, b, c, each derived by one production per letter.
inline CGrammar AcceptEverythingGrammar(bool leftLinear) {
  if (leftLinear) {
    return Build("S", "abc", 'S', {"S->Sa", "S->Sb", "S->Sc", "S->@"});
  }
  return Build("S", "abc", 'S', {"S->aS", "S->bS", "S->cS", "S->@"});
}

// Every string over a-c again, from every one of `variables` (at most 25)
// variables A, B, ... that hand the rest on in a cycle: X->aY, X->bY, X->cY
// and X->@ (four productions each, so 25 variables make 100).  The
// derivation search remembers each (string, variable) pair it resolves, and
// here a candidate's rests are met with every variable in turn: the worst
// family for the substring run's memo, in time and in memory.
inline CGrammar CyclicGrammar(bool leftLinear, int variables) {
  std::string names;
  for (int v = 0; v < variables; ++v) {
    names += static_cast<char>('A' + v);
  }
  std::vector<std::string> productions;
  for (int v = 0; v < variables; ++v) {
    const std::string x(1, names[static_cast<std::size_t>(v)]);
    const std::string y(1, names[static_cast<std::size_t>((v + 1) % variables)]);
    for (const char* t : {"a", "b", "c"}) {
      productions.push_back(x + "->" + (leftLinear ? y + t : t + y));
    }
    productions.push_back(x + "->@");
  }
  return Build(names, "abc", 'A', productions);
}

}  // namespace bench_grammars
