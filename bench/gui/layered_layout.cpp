// The layered layout of large automata, measured whole: the names measured,
// Graphviz's dot placing the states, and the drawing into a recording
// surface (what the automaton window keeps), with the window system started
// headless.  Families, each at 300, 600 and 1,000 states:
//
// - double: the dense DFA over a and b (i -a-> i+1, i -b-> 2i mod n), whose
//   arrows reach far across the states.
// - complete: a complete DFA over a-z (26 arrows per state, state i moving on
//   the c-th symbol to i + 1 + 37c mod n): 26,000 transitions at 1,000; also
//   at 2,000 states, the layered layout's limit.
// - chain: q0 -a-> q1 -a-> ... (one rank per state: the widest picture).
// - nfa: a random NFA over a-h (each state moving on each symbol to a random
//   state with probability 1/3), fixed seed.
// - blowup: the DFAs of the subset construction's blow-up family (bench
//   grammars), 207 and 959 states, the figures the earlier limit came from.
//
// Peak memory is the process's (run one benchmark alone for its own figure).
// Also the PNG export of the 207-state layered picture (Save Picture).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "support/PeakMemory.h"
#include "winlib/ImageDC.h"

namespace {

CString Name(int i) { return "q" + std::to_string(i); }

CDfa DoubleDfa(int n) {
  CDfa dfa;
  dfa.AddSymbol('a');
  dfa.AddSymbol('b');
  for (int i = 0; i < n; ++i) dfa.AddState(Name(i));
  for (int i = 0; i < n; ++i) {
    dfa.AddTransition(Name(i), 'a', Name((i + 1) % n));
    dfa.AddTransition(Name(i), 'b', Name(2 * i % n));
    if (i % 7 == 0) dfa.SetFinalState(Name(i));
  }
  dfa.SetStartState(Name(0));
  return dfa;
}

CDfa CompleteDfa(int n) {
  CDfa dfa;
  for (char c = 'a'; c <= 'z'; ++c) dfa.AddSymbol(c);
  for (int i = 0; i < n; ++i) dfa.AddState(Name(i));
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < 26; ++c) dfa.AddTransition(Name(i), static_cast<char>('a' + c), Name((i + 1 + c * 37) % n));
  }
  dfa.SetFinalState(Name(0));
  dfa.SetStartState(Name(0));
  return dfa;
}

CDfa ChainDfa(int n) {
  CDfa dfa;
  dfa.AddSymbol('a');
  for (int i = 0; i < n; ++i) dfa.AddState(Name(i));
  for (int i = 0; i + 1 < n; ++i) dfa.AddTransition(Name(i), 'a', Name(i + 1));
  dfa.SetFinalState(Name(n - 1));
  dfa.SetStartState(Name(0));
  return dfa;
}

CNfa RandomNfa(int n) {
  CNfa nfa;
  for (char c = 'a'; c <= 'h'; ++c) nfa.AddSymbol(c);
  for (int i = 0; i < n; ++i) nfa.AddState(Name(i));
  std::mt19937 random(7);
  for (int i = 0; i < n; ++i) {
    for (char c = 'a'; c <= 'h'; ++c) {
      if (random() % 3 == 0) nfa.AddTransition(Name(i), c, Name(static_cast<int>(random() % n)));
    }
  }
  nfa.SetFinalState(Name(n - 1));
  nfa.SetStartState(Name(0));
  return nfa;
}

CDfa BlowUpDfa(int k1, int k2) {
  CNfa nfa;
  bench::BlowUpGrammar(k1, k2).BuildNfa(nfa);
  CDfa dfa;
  if (!nfa.ToDfa(dfa)) std::abort();
  return dfa;
}

void Measure(benchmark::State& state, const CAutomaton& automaton, const CDiagramScheme& scheme) {
  int width = 0, height = 0;
  for (auto _ : state) {
    CDC dc;
    CString reason;
    if (!DrawLayeredDiagram(automaton, dc, scheme, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
    const CRect bounds = GetPictureBounds(dc.GetOps());
    width = bounds.Width();
    height = bounds.Height();
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = automaton.m_nStates;
  state.counters["transitions"] = automaton.m_transitions.m_nCount;
  state.counters["width"] = width;
  state.counters["height"] = height;
  ReportPeakMemory(state);
}

void BM_LayeredDouble(benchmark::State& state) {
  Measure(state, DoubleDfa(static_cast<int>(state.range(0))), DfaDiagramScheme());
}
void BM_LayeredComplete(benchmark::State& state) {
  Measure(state, CompleteDfa(static_cast<int>(state.range(0))), DfaDiagramScheme());
}
void BM_LayeredChain(benchmark::State& state) {
  Measure(state, ChainDfa(static_cast<int>(state.range(0))), DfaDiagramScheme());
}
void BM_LayeredNfa(benchmark::State& state) {
  Measure(state, RandomNfa(static_cast<int>(state.range(0))), NfaDiagramScheme());
}
void BM_LayeredBlowUp(benchmark::State& state) {
  Measure(state, BlowUpDfa(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), DfaDiagramScheme());
}
BENCHMARK(BM_LayeredDouble)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayeredComplete)->Arg(300)->Arg(600)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayeredChain)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayeredNfa)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayeredBlowUp)->Args({6, 6})->Args({8, 8})->Unit(benchmark::kMillisecond)->Iterations(3);

// Save Picture as PNG of the 207-state layered picture, in memory (the file
// write is one more copy).
void BM_LayeredPng(benchmark::State& state) {
  const CDfa dfa = BlowUpDfa(6, 6);
  CDC whole;
  CString reason;
  if (!DrawLayeredDiagram(dfa, whole, DfaDiagramScheme(), reason)) std::abort();
  const CRect extent = GetPictureBounds(whole.GetOps());
  for (auto _ : state) {
    CImageDC image(CImageDC::Png, extent);
    image.Play(whole.GetOps());
    std::string bytes;
    if (!image.GetBytes(bytes, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
  state.counters["width"] = extent.Width();
  state.counters["height"] = extent.Height();
  ReportPeakMemory(state);
}
BENCHMARK(BM_LayeredPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
