// Speed and peak memory of the automaton constructions on the largest and
// worst inputs Orvex admits: the NFA of the largest grammar, the DFA and its
// minimisation for a grammar whose DFA comes close to MAX_DFA_STATES, DFAs of
// grammars with long chains whose subsets are large, minimising DFAs of up to
// 1000 states over 26 symbols where nothing or everything merges, and the
// whole grammar -> minimal DFA path for "the k-th symbol from the end is a".
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Grammar.h"
#include "support/BenchDfas.h"
#include "support/BenchGrammars.h"
#include "support/PeakMemory.h"

namespace {

using namespace bench_dfas;
using namespace bench_grammars;

// range(0): 0 the construction alone, which is NFA > Show's model part (the
// command hands the NFA to its window, which frees it when it closes);
// 1 the construction and freeing the NFA.
void BM_BuildNfaLargestGrammar(benchmark::State& state) {
  const CGrammar grammar = LargestGrammar();
  const bool timeFreeing = state.range(0) != 0;
  for (auto _ : state) {
    auto nfa = std::make_unique<CNfa>();
    grammar.BuildNfa(*nfa);
    benchmark::DoNotOptimize(nfa->m_nStates);
    state.counters["states"] = nfa->m_nStates;
    state.counters["transitions"] = nfa->m_transitions.m_nCount;
    if (!timeFreeing) {
      state.PauseTiming();
      nfa.reset();
      state.ResumeTiming();
    }
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_BuildNfaLargestGrammar)->ArgName("freed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
  ReportPeakMemory(state);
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
void BM_Minimize1000StatesEightClasses(benchmark::State& state) { MinimizeCopies(state, ThousandStates(8)); }
BENCHMARK(BM_Minimize1000StatesEightClasses)->Unit(benchmark::kMillisecond);

// One class of 1000 states: 999 merges into one ever longer name.
void BM_Minimize1000StatesOneClass(benchmark::State& state) { MinimizeCopies(state, ThousandStates(1)); }
BENCHMARK(BM_Minimize1000StatesOneClass)->Unit(benchmark::kMillisecond);

// No two states equivalent: the whole table is filled, nothing merged.
void BM_Minimize1000StatesAllDistinct(benchmark::State& state) { MinimizeCopies(state, ThousandStates(7)); }
BENCHMARK(BM_Minimize1000StatesAllDistinct)->Unit(benchmark::kMillisecond);

// DFA > Show (argument minimize: 0) and DFA > Minimize (1): DFA and
// minimisation of LongChainGrammar(99, length), made through the NFA's
// records (argument direct: 0, BuildNfa then ToDfa) or straight from the
// grammar (1, BuildDfa, as the commands do).
// The model's part of DFA > Show (or of DFA > Minimize) on the grammar.
void TimeDfaCommand(benchmark::State& state, const CGrammar& grammar, bool minimize, bool direct) {
  for (auto _ : state) {
    CDfa dfa;
    if (direct) {
      grammar.BuildDfa(dfa);
    } else {
      CNfa nfa;
      grammar.BuildNfa(nfa);
      nfa.ToDfa(dfa);
    }
    if (minimize) {
      dfa.Minimize();
    }
    state.counters["dfa_states"] = dfa.m_nStates;
  }
  ReportPeakMemory(state);
}

void BM_DfaLongChains(benchmark::State& state) {
  TimeDfaCommand(state, LongChainGrammar(99, static_cast<int>(state.range(0))), state.range(1) != 0,
                 state.range(2) != 0);
}
BENCHMARK(BM_DfaLongChains)
    ->ArgNames({"length", "minimize", "direct"})
    ->Args({25, 0, 0})
    ->Args({25, 0, 1})
    ->Args({50, 0, 0})
    ->Args({50, 0, 1})
    ->Args({100, 0, 0})
    ->Args({100, 0, 1})
    ->Args({246, 0, 0})
    ->Args({246, 0, 1})
    ->Args({246, 1, 0})
    ->Args({246, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The same two paths on the grammar whose DFA has 954 of the 1000 states
// allowed: many sets, each of a few short names.
void BM_DfaNearlyLargest(benchmark::State& state) {
  TimeDfaCommand(state, NearlyLargestDfaGrammar(), state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_DfaNearlyLargest)
    ->ArgNames({"minimize", "direct"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// The subset construction alone on LongChainGrammar(99, range(0)): once on
// the NFA as built, which hands over its moves in integer form, and once on a
// copy of it, which reads its names (argument 1).
void BM_ToDfaLongChains(benchmark::State& state) {
  CNfa built;
  LongChainGrammar(99, static_cast<int>(state.range(0))).BuildNfa(built);
  const CNfa copy = built;
  const CNfa& nfa = state.range(1) != 0 ? copy : built;
  for (auto _ : state) {
    CDfa dfa;
    nfa.ToDfa(dfa);
    state.counters["dfa_states"] = dfa.m_nStates;
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_ToDfaLongChains)
    ->ArgNames({"length", "records"})
    ->Args({100, 0})
    ->Args({246, 0})
    ->Args({246, 1})
    ->Unit(benchmark::kMillisecond);

// S->aS, S->bS and `count` chains S->a^length t V or S->b^length t V in turn:
// after a^j or b^j the set holds S and every other chain's states, so its
// members are not neighbours in any numbering by depth, the worst case for
// keeping sets as runs of consecutive states.
CGrammar AlternatingChainGrammar(int count, int length) {
  const std::string variables = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  const std::string terminals = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> productions = {"S->aS", "S->bS"};
  for (int p = 0; p < count; ++p) {
    productions.push_back("S->" + std::string(static_cast<std::size_t>(length), p % 2 == 0 ? 'a' : 'b') +
                          terminals[2 + p % 24] + variables[p / 24 % 26]);
  }
  return Build(variables, terminals, 'S', productions);
}

// DFA > Show on AlternatingChainGrammar(98, length), through the NFA's
// records (direct: 0) or straight from the grammar (1).
void BM_DfaAlternatingChains(benchmark::State& state) {
  TimeDfaCommand(state, AlternatingChainGrammar(98, static_cast<int>(state.range(0))), false, state.range(1) != 0);
}
BENCHMARK(BM_DfaAlternatingChains)
    ->ArgNames({"length", "direct"})
    ->ArgsProduct({{50, 100, 246}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_MinimizeNoMerge26(benchmark::State& state) {
  MinimizeCopies(state, CompleteDfa(static_cast<int>(state.range(0)), false));
  ReportPeakMemory(state);
}
BENCHMARK(BM_MinimizeNoMerge26)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_MinimizeAllMerge26(benchmark::State& state) {
  MinimizeCopies(state, CompleteDfa(static_cast<int>(state.range(0)), true));
  ReportPeakMemory(state);
}
BENCHMARK(BM_MinimizeAllMerge26)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Grammar -> NFA -> DFA -> minimal DFA, as DFA > Minimize computes it.
void BM_KthFromEndMinimalDfa(benchmark::State& state) {
  const CGrammar grammar = KthFromEndGrammar(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDfa dfa;
    nfa.ToDfa(dfa);
    dfa.Minimize();
    state.counters["minimal_states"] = dfa.m_nStates;
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_KthFromEndMinimalDfa)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
