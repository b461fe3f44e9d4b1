// Small DFAs for the tests, written as "q0 q1* q2" (a * marks a final state;
// the first is the start) with transitions "q0 a q1".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "automata/Dfa.h"

inline CDfa MakeDfa(const std::string& states, const std::string& symbols,
                    const std::vector<std::string>& transitions) {
  CDfa dfa;
  std::vector<std::string> names;
  std::string word;
  for (char c : states + " ") {
    if (c != ' ') {
      word += c;
      continue;
    }
    if (word.empty()) {
      continue;
    }
    const bool final = word.back() == '*';
    if (final) {
      word.pop_back();
    }
    dfa.AddState(word);
    if (final) {
      dfa.SetFinalState(word);
    }
    names.push_back(word);
    word.clear();
  }
  for (char c : symbols) {
    dfa.AddSymbol(c);
  }
  dfa.SetStartState(names.front());
  for (const std::string& t : transitions) {
    const size_t first = t.find(' ');
    const size_t second = t.rfind(' ');
    dfa.AddTransition(t.substr(0, first), t[first + 1], t.substr(second + 1));
  }
  return dfa;
}
