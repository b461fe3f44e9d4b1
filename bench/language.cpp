// Speed and peak memory of comparing two languages, from the grammars to
// the answer (the automata of both, their minimisation over the united
// alphabet, the product search), on grammars whose minimal DFAs have about
// 1000 states each:
//   - "the 10th symbol from the end is a", right-linear against the same
//     language written left-linear (equivalent: 1024 states each, the
//     product walks all 1024 pairs of the isomorphism), and against "the
//     10th symbol from the end is b" (different);
//   - counters mod 1000 over a: (a^1000)* from four chains of 250 against
//     the same from eight chains of 125 (equivalent), and against
//     (a^1000)* a^999 or (a^1000)*, made by a way out of 124 letters from
//     the last chain's start (different: the counterexample a^999 is found
//     after 1000 pairs; a shortcut back into the cycle instead would make
//     lengths 999 i + 1000 j, whose DFA has about a million states);
// and, on the 1024-state automaton, the facts of a language (counts by
// length up to 20 and the first 20 strings).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "grammar/Grammar.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageFacts.h"
#include "support/BenchGrammars.h"
#include "support/PeakMemory.h"

namespace {

using bench_grammars::Build;

const std::string kChain = "ABCDEFGHIJKLMNOPQRTUVWXYZ";

// Right-linear: S->aS|bS|<mark>A, then k - 1 variables each reading a or b.
CGrammar KthFromEndRight(int k, char mark) {
  std::vector<std::string> productions{"S->aS", "S->bS", std::string("S->") + mark + "A"};
  for (int i = 0; i + 2 < k; ++i) {
    const std::string from(1, kChain[static_cast<std::size_t>(i)]);
    const std::string to(1, kChain[static_cast<std::size_t>(i) + 1]);
    productions.push_back(from + "->a" + to);
    productions.push_back(from + "->b" + to);
  }
  const std::string last(1, kChain[static_cast<std::size_t>(k) - 2]);
  productions.push_back(last + "->a");
  productions.push_back(last + "->b");
  return Build("S" + kChain.substr(0, static_cast<std::size_t>(k) - 1), "ab", 'S', productions);
}

// Left-linear: T->Ta|Tb|@ reads any prefix, A->T<mark> the marked symbol,
// then k - 1 variables each read one more symbol, the last being S.
CGrammar KthFromEndLeft(int k, char mark) {
  std::vector<std::string> productions{"T->Ta", "T->Tb", "T->@", std::string("A->T") + mark};
  std::string variables = "SAT";
  for (int i = 1; i < k; ++i) {
    const std::string from(1, kChain[static_cast<std::size_t>(i) - 1]);
    const std::string to = i + 1 == k ? "S" : std::string(1, kChain[static_cast<std::size_t>(i)]);
    productions.push_back(to + "->" + from + "a");
    productions.push_back(to + "->" + from + "b");
    if (to != "S") {
      variables += to;
    }
  }
  return Build(variables, "ab", 'S', productions);
}

// (a^period)* from `chains` chains of period / chains letters; when
// `tail` > 0, also V->a^tail for the variable V that starts the last chain,
// which adds (a^period)* a^(period - period / chains + tail).
CGrammar Counter(int period, int chains, int tail) {
  const int length = period / chains;
  std::vector<std::string> productions{"S->@"};
  std::string variables = "S";
  for (int i = 0; i < chains; ++i) {
    const std::string from = i == 0 ? "S" : std::string(1, kChain[static_cast<std::size_t>(i) - 1]);
    const std::string to = i + 1 == chains ? "S" : std::string(1, kChain[static_cast<std::size_t>(i)]);
    productions.push_back(from + "->" + std::string(static_cast<std::size_t>(length), 'a') + to);
    if (to != "S") {
      variables += to;
    }
  }
  if (tail > 0) {
    productions.push_back(std::string(1, kChain[static_cast<std::size_t>(chains) - 2]) + "->" +
                          std::string(static_cast<std::size_t>(tail), 'a'));
  }
  return Build(variables, "a", 'S', productions);
}

void TimeComparison(benchmark::State& state, const CGrammar& first, const CGrammar& second, bool equivalent) {
  CLanguageComparisonResult result;
  for (auto _ : state) {
    CString reason;
    if (!CLanguageComparison::CompareGrammars(first, second, result, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
    benchmark::DoNotOptimize(result.m_bEquivalent);
  }
  if (result.m_bEquivalent != equivalent) {
    state.SkipWithError("unexpected answer");
  }
  state.counters["first_states"] = result.m_nFirstStates;
  state.counters["second_states"] = result.m_nSecondStates;
  state.counters["product_pairs"] = result.m_nProductStates;
  state.counters["counterexample_length"] = static_cast<double>(result.m_strCounterexample.size());
  ReportPeakMemory(state);
}

void BM_CompareKthFromEndRightLeft(benchmark::State& state) {
  TimeComparison(state, KthFromEndRight(10, 'a'), KthFromEndLeft(10, 'a'), true);
}
BENCHMARK(BM_CompareKthFromEndRightLeft)->Unit(benchmark::kMillisecond);

void BM_CompareKthFromEndAB(benchmark::State& state) {
  TimeComparison(state, KthFromEndRight(10, 'a'), KthFromEndRight(10, 'b'), false);
}
BENCHMARK(BM_CompareKthFromEndAB)->Unit(benchmark::kMillisecond);

void BM_CompareKthFromEndLeftLeft(benchmark::State& state) {
  TimeComparison(state, KthFromEndLeft(10, 'a'), KthFromEndLeft(10, 'b'), false);
}
BENCHMARK(BM_CompareKthFromEndLeftLeft)->Unit(benchmark::kMillisecond);

void BM_CompareCountersEquivalent(benchmark::State& state) {
  TimeComparison(state, Counter(1000, 4, 0), Counter(1000, 8, 0), true);
}
BENCHMARK(BM_CompareCountersEquivalent)->Unit(benchmark::kMillisecond);

void BM_CompareCountersDifferent(benchmark::State& state) {
  TimeComparison(state, Counter(1000, 4, 0), Counter(1000, 8, 124), false);
}
BENCHMARK(BM_CompareCountersDifferent)->Unit(benchmark::kMillisecond);

// The facts of the 1024-state language: counts by length 0 .. 20 and the
// first 20 strings (argument 0), or the minimal DFA alone (1).
void BM_FactsKthFromEnd(benchmark::State& state) {
  const CGrammar grammar = KthFromEndRight(10, 'a');
  for (auto _ : state) {
    CLanguageDfa dfa;
    CString reason;
    CLanguageBuilder::MinimalFromGrammar(grammar, dfa, reason);
    state.counters["minimal_states"] = dfa.m_nStates;
    if (state.range(0) == 0) {
      const CLanguageFacts facts(dfa);
      const std::vector<CBigCount> counts = facts.CountsByLength(20);
      std::vector<CString> strings;
      facts.FirstStrings(20, strings, reason);
      benchmark::DoNotOptimize(counts.data());
    }
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_FactsKthFromEnd)->ArgName("dfa_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A grammar whose automaton would have about a million states: lengths
// 999 i + 1000 j, made by S->a^124 A beside the chains of (a^1000)*.  The
// construction is refused at the state budget; this is what the refusal
// costs.
void BM_RefuseRunAwayAutomaton(benchmark::State& state) {
  CGrammar grammar = Counter(1000, 8, 0);
  CString reason;
  grammar.AddProduction("S->" + std::string(124, 'a') + "A", reason);
  for (auto _ : state) {
    CLanguageDfa dfa;
    const bool built = CLanguageBuilder::FromGrammar(grammar, dfa, reason);
    if (built) {
      state.SkipWithError("built");
      return;
    }
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_RefuseRunAwayAutomaton)->Unit(benchmark::kMillisecond);

}  // namespace
