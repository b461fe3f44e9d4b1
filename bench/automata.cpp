// Speed of the automaton constructions on the largest inputs Orvex admits:
// the NFA of the largest grammar, the DFA and its minimisation for a grammar
// whose DFA comes close to MAX_DFA_STATES, and minimising 1000-state DFAs.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Grammar.h"

namespace {

CGrammar Build(const std::string& variables, const std::string& terminals, char start,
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
CGrammar LargestGrammar() {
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
CGrammar NearlyLargestDfaGrammar() {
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

// A 1000-state DFA over a and b: i -a-> i+1, i -b-> 2i (mod 1000), final
// when i is a multiple of `modulus`.
CDfa ThousandStates(int modulus) {
  CDfa dfa;
  dfa.AddSymbol('a');
  dfa.AddSymbol('b');
  for (int i = 0; i < 1000; ++i) {
    dfa.AddState("q" + std::to_string(i));
  }
  for (int i = 0; i < 1000; ++i) {
    const CString name = "q" + std::to_string(i);
    dfa.AddTransition(name, 'a', "q" + std::to_string((i + 1) % 1000));
    dfa.AddTransition(name, 'b', "q" + std::to_string(2 * i % 1000));
    if (i % modulus == 0) {
      dfa.SetFinalState(name);
    }
  }
  dfa.SetStartState("q0");
  return dfa;
}

void BM_BuildNfaLargestGrammar(benchmark::State& state) {
  const CGrammar grammar = LargestGrammar();
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    benchmark::DoNotOptimize(nfa.m_nStates);
    state.counters["states"] = nfa.m_nStates;
    state.counters["transitions"] = nfa.m_transitions.m_nCount;
  }
}
BENCHMARK(BM_BuildNfaLargestGrammar)->Unit(benchmark::kMillisecond);

// The subset construction alone (argument 0), and followed by Minimize (1).
void BM_ToDfaNearlyLargest(benchmark::State& state) {
  CNfa nfa;
  NearlyLargestDfaGrammar().BuildNfa(nfa);
  for (auto _ : state) {
    CDfa dfa;
    nfa.ToDfa(dfa);
    if (state.range(0) != 0) {
      dfa.Minimize();
    }
    state.counters["dfa_states"] = dfa.m_nStates;
  }
}
BENCHMARK(BM_ToDfaNearlyLargest)->ArgName("minimize")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Minimize alone; the copy of the DFA it destroys is not timed.
void MinimizeCopies(benchmark::State& state, const CDfa& dfa) {
  for (auto _ : state) {
    state.PauseTiming();
    CDfa copy = dfa;
    state.ResumeTiming();
    copy.Minimize();
    state.counters["minimal_states"] = copy.m_nStates;
  }
}

void BM_MinimizeNearlyLargestDfa(benchmark::State& state) {
  CNfa nfa;
  NearlyLargestDfaGrammar().BuildNfa(nfa);
  CDfa dfa;
  nfa.ToDfa(dfa);
  MinimizeCopies(state, dfa);
}
BENCHMARK(BM_MinimizeNearlyLargestDfa)->Unit(benchmark::kMillisecond);

// 8 classes of 125 equivalent states: 992 merges.
void BM_Minimize1000StatesEightClasses(benchmark::State& state) {
  MinimizeCopies(state, ThousandStates(8));
}
BENCHMARK(BM_Minimize1000StatesEightClasses)->Unit(benchmark::kMillisecond);

// One class of 1000 states: 999 merges into one ever longer name.
void BM_Minimize1000StatesOneClass(benchmark::State& state) {
  MinimizeCopies(state, ThousandStates(1));
}
BENCHMARK(BM_Minimize1000StatesOneClass)->Unit(benchmark::kMillisecond);

// No two states equivalent: the whole table is filled, nothing merged.
void BM_Minimize1000StatesAllDistinct(benchmark::State& state) {
  MinimizeCopies(state, ThousandStates(7));
}
BENCHMARK(BM_Minimize1000StatesAllDistinct)->Unit(benchmark::kMillisecond);

}  // namespace
