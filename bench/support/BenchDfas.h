// DFAs that the benchmarks share: the 1000-state families of the
// minimisation and step benchmarks.
#pragma once

#include <string>

#include "automata/Dfa.h"

namespace bench_dfas {

// A DFA of `states` states over a and b whose arrows reach far across
// them: i -a-> i+1, i -b-> 2i (mod states), final when i is a multiple of
// `modulus`.
inline CDfa DoublingDfa(int states, int modulus) {
  CDfa dfa;
  dfa.AddSymbol('a');
  dfa.AddSymbol('b');
  for (int i = 0; i < states; ++i) {
    dfa.AddState("q" + std::to_string(i));
  }
  for (int i = 0; i < states; ++i) {
    const CString name = "q" + std::to_string(i);
    dfa.AddTransition(name, 'a', "q" + std::to_string((i + 1) % states));
    dfa.AddTransition(name, 'b', "q" + std::to_string(2 * i % states));
    if (i % modulus == 0) {
      dfa.SetFinalState(name);
    }
  }
  dfa.SetStartState("q0");
  return dfa;
}

// The 1000-state doubling DFA.
inline CDfa ThousandStates(int modulus) { return DoublingDfa(1000, modulus); }

// A complete DFA of `states` states over a-z: state i moves on the c-th
// symbol to (i + 1 + c * 37) mod states.  With only q0 final no two states
// are equivalent (each is the only one at its distance from q0 along a); with
// every state final all of them are.
inline CDfa CompleteDfa(int states, bool allFinal) {
  CDfa dfa;
  for (char c = 'a'; c <= 'z'; ++c) {
    dfa.AddSymbol(c);
  }
  dfa.Reserve(states, states * 26);
  for (int i = 0; i < states; ++i) {
    dfa.AddState("q" + std::to_string(i));
  }
  for (int i = 0; i < states; ++i) {
    const CString name = "q" + std::to_string(i);
    for (int c = 0; c < 26; ++c) {
      dfa.AddTransition(name, static_cast<char>('a' + c), "q" + std::to_string((i + 1 + c * 37) % states));
    }
    if (allFinal || i == 0) {
      dfa.SetFinalState(name);
    }
  }
  dfa.SetStartState("q0");
  return dfa;
}

}  // namespace bench_dfas
