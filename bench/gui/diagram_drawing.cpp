// Drawing speed of the automaton diagrams, measured into a recording surface
// (the picture a window keeps), with the window system started headless.
//
// - The largest NFA the dialogs admit: 26 variables, 26 terminals and 100
//   right-linear productions of 256 characters, each reading 252 terminals:
//   about 25 000 states with long names and as many transitions.
// - A DFA of 959 states (every state distinguishable) and one of 767 states
//   that minimises to 607, from grammars whose subset construction blows up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "BenchSupport.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/AutomatonDrawing.h"
#include "grammar/Grammar.h"
#include "winlib/App.h"

namespace {

using bench::BlowUpGrammar;
using bench::LargestGrammar;

const CRect kNfaClient{0, 0, 757, 255};
const CRect kDfaClient{0, 0, 768, 258};

CDfa BuildDfa(int k1, int k2, bool minimize) {
  CNfa nfa;
  BlowUpGrammar(k1, k2).BuildNfa(nfa);
  CDfa dfa;
  if (!nfa.ToDfa(dfa)) std::abort();
  if (minimize) dfa.Minimize();
  return dfa;
}

void BM_DrawLargestNfa(benchmark::State& state) {
  CNfa nfa;
  LargestGrammar().BuildNfa(nfa);
  for (auto _ : state) {
    CDC dc;
    DrawAutomaton(nfa, dc, kNfaClient, NfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = nfa.m_nStates;
  state.counters["transitions"] = nfa.m_transitions.m_nCount;
}
BENCHMARK(BM_DrawLargestNfa)->Unit(benchmark::kMillisecond);

void BM_BuildAndDrawLargestNfa(benchmark::State& state) {
  const CGrammar grammar = LargestGrammar();
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDC dc;
    DrawAutomaton(nfa, dc, kNfaClient, NfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
}
BENCHMARK(BM_BuildAndDrawLargestNfa)->Unit(benchmark::kMillisecond);

void BM_DrawDfa(benchmark::State& state) {
  CDfa dfa = BuildDfa(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  for (auto _ : state) {
    CDC dc;
    DrawAutomaton(dfa, dc, kDfaClient, DfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = dfa.m_nStates;
  state.counters["transitions"] = dfa.m_transitions.m_nCount;
}
BENCHMARK(BM_DrawDfa)->Args({8, 8, 0})->Args({8, 6, 1})->Unit(benchmark::kMillisecond);

// What DFA > Minimize computes before its window opens: NFA, DFA, minimised DFA, drawing.
void BM_BuildMinimizeAndDrawDfa(benchmark::State& state) {
  const CGrammar grammar = BlowUpGrammar(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDfa dfa;
    nfa.ToDfa(dfa);
    dfa.Minimize();
    CDC dc;
    DrawAutomaton(dfa, dc, kDfaClient, DfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
}
BENCHMARK(BM_BuildMinimizeAndDrawDfa)->Args({8, 8})->Args({8, 6})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
