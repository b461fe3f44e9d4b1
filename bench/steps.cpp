// What recording the constructions' steps costs beside the constructions
// themselves, on the largest inputs: the NFA of the largest grammar, the
// subset construction on the 954-state DFA's grammar and on 1000-state
// DFAs read as NFAs, and minimisation of the 1000-state DFA families of
// bench/automata.cpp.  Each pair of benchmarks is the construction alone
// (recording: 0) and the recording of its steps (1), which runs the same
// construction.  Peak memory is reported too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Grammar.h"
#include "steps/FillingSteps.h"
#include "steps/NfaSteps.h"
#include "steps/SubsetSteps.h"
#include "support/BenchDfas.h"
#include "support/BenchGrammars.h"
#include "support/PeakMemory.h"

namespace {

using namespace bench_dfas;
using namespace bench_grammars;

// The NFA of a DFA's records: the same states and transitions, so the
// subset construction rebuilds all 1000 states.
CNfa AsNfa(const CDfa& dfa) {
  CNfa nfa;
  static_cast<CAutomaton&>(nfa) = static_cast<const CAutomaton&>(dfa);
  return nfa;
}

void BM_NfaLargestGrammar(benchmark::State& state) {
  const CGrammar grammar = LargestGrammar();
  for (auto _ : state) {
    if (state.range(0) == 0) {
      CNfa nfa;
      grammar.BuildNfa(nfa);
      benchmark::DoNotOptimize(nfa.m_nStates);
    } else {
      const CNfaSteps steps = CNfaSteps::Record(grammar);
      benchmark::DoNotOptimize(steps.Count());
      state.counters["steps"] = steps.Count();
    }
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_NfaLargestGrammar)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The subset construction on an NFA: ToDfa alone, or recording its steps.
void TimeSubsets(benchmark::State& state, const CNfa& nfa) {
  for (auto _ : state) {
    if (state.range(0) == 0) {
      CDfa dfa;
      nfa.ToDfa(dfa);
      state.counters["dfa_states"] = dfa.m_nStates;
    } else {
      const CSubsetSteps steps = CSubsetSteps::Record(nfa);
      state.counters["dfa_states"] = steps.States();
      state.counters["steps"] = steps.Count();
    }
  }
  ReportPeakMemory(state);
}

void BM_SubsetsNearlyLargest(benchmark::State& state) {
  CNfa nfa;
  NearlyLargestDfaGrammar().BuildNfa(nfa);
  TimeSubsets(state, nfa);
}
BENCHMARK(BM_SubsetsNearlyLargest)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SubsetsLongChains(benchmark::State& state) {
  CNfa nfa;
  LongChainGrammar(99, 246).BuildNfa(nfa);
  TimeSubsets(state, nfa);
}
BENCHMARK(BM_SubsetsLongChains)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Subsets1000States(benchmark::State& state) { TimeSubsets(state, AsNfa(ThousandStates(7))); }
BENCHMARK(BM_Subsets1000States)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Subsets1000x26(benchmark::State& state) { TimeSubsets(state, AsNfa(CompleteDfa(1000, false))); }
BENCHMARK(BM_Subsets1000x26)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Minimisation: 0 Minimize (partition refinement, what the command runs),
// 1 recording table filling's steps and replaying them to the end (the
// picture of the last step), 2 table filling as Minimize keeps it
// (FindEquivalentStatesByTable) with the merges, the same method unrecorded.
void TimeMinimize(benchmark::State& state, const CDfa& dfa) {
  for (auto _ : state) {
    CDfa copy;
    if (state.range(0) == 1) {
      const CFillingSteps steps = CFillingSteps::Record(dfa);
      steps.Apply(steps.Count(), copy);
      state.counters["rounds"] = steps.Rounds();
    } else {
      state.PauseTiming();
      copy = dfa;
      state.ResumeTiming();
      if (state.range(0) == 0) {
        copy.Minimize();
      } else {
        copy.MergeClasses(copy.FindEquivalentStatesByTable());
      }
    }
    state.counters["minimal_states"] = copy.m_nStates;
  }
  ReportPeakMemory(state);
}

void BM_Minimize1000EightClasses(benchmark::State& state) { TimeMinimize(state, ThousandStates(8)); }
BENCHMARK(BM_Minimize1000EightClasses)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Minimize1000OneClass(benchmark::State& state) { TimeMinimize(state, ThousandStates(1)); }
BENCHMARK(BM_Minimize1000OneClass)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Minimize1000AllDistinct(benchmark::State& state) { TimeMinimize(state, ThousandStates(7)); }
BENCHMARK(BM_Minimize1000AllDistinct)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Minimize1000x26NoMerge(benchmark::State& state) { TimeMinimize(state, CompleteDfa(1000, false)); }
BENCHMARK(BM_Minimize1000x26NoMerge)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Minimize1000x26AllMerge(benchmark::State& state) { TimeMinimize(state, CompleteDfa(1000, true)); }
BENCHMARK(BM_Minimize1000x26AllMerge)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_MinimizeNearlyLargest(benchmark::State& state) {
  CDfa dfa;
  NearlyLargestDfaGrammar().BuildDfa(dfa);
  TimeMinimize(state, dfa);
}
BENCHMARK(BM_MinimizeNearlyLargest)->ArgName("method")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
