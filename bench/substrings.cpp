// Speed of String > Substrings Accepted: candidate collection, the derivation
// search, and the whole run on strings of the longest admitted length.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "substrings/SubstringRun.h"
#include "support/BenchGrammars.h"
#include "support/PeakMemory.h"
#include "tests/reference/PlainSubstrings.h"

namespace {

CGrammar MakeGrammar(std::initializer_list<const char*> productions) {
  CGrammar grammar;
  for (const char* text : productions) {
    for (const char* c = text; *c != '\0'; ++c) {
      grammar.AddVariable(*c);
      grammar.AddTerminal(*c);
    }
  }
  grammar.SetStart(**productions.begin());
  for (const char* text : productions) {
    CString reason;
    if (!grammar.AddProduction(text, reason)) {
      throw std::runtime_error(reason);
    }
  }
  return grammar;
}

// A seeded random string of `length` letters from the first `letters` of a-z.
CString RandomText(std::size_t length, int letters) {
  std::mt19937 random(static_cast<unsigned>(length * 31 + letters));
  CString text;
  for (std::size_t i = 0; i < length; ++i) {
    text += static_cast<char>('a' + random() % static_cast<unsigned>(letters));
  }
  return text;
}

// CollectCandidates on a random string of range(0) letters drawn from
// range(1) letters, or (range(1) = 0) of range(0) distinct letters, where
// every subsequence is a different string.
void BM_CollectCandidates(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const CString used = state.range(1) == 0 ? CString("abcdefghijklmnopqrstuvwxyz").substr(0, length)
                                           : RandomText(length, static_cast<int>(state.range(1)));
  std::size_t count = 0;
  for (auto _ : state) {
    bool truncated = false;
    count = CollectCandidates(used, MAX_CANDIDATES, &truncated).size();
    benchmark::DoNotOptimize(truncated);
  }
  state.counters["candidates"] = static_cast<double>(count);
}
BENCHMARK(BM_CollectCandidates)
    ->Args({12, 0})
    ->Args({16, 0})
    ->Args({300, 26})
    ->Args({300, 4})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond);

// Highly ambiguous grammars and a string of n a's that they do not derive:
// without the memo of failing pairs the search takes 2^n steps.  The growth
// from n = 30 to n = 300 shows the cost of the memoised search.
void DerivesNoDerivation(benchmark::State& state, const CGrammar& grammar) {
  const CString text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    int depth = 0;
    std::vector<int> path;
    benchmark::DoNotOptimize(grammar.Derives(text, depth, path));
  }
}

void BM_DerivesAmbiguousRightLinear(benchmark::State& state) {
  DerivesNoDerivation(state, MakeGrammar({"S->aS", "S->aA", "A->aS", "A->aA", "A->b"}));
}
BENCHMARK(BM_DerivesAmbiguousRightLinear)->Arg(30)->Arg(60)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_DerivesAmbiguousLeftLinear(benchmark::State& state) {
  DerivesNoDerivation(state, MakeGrammar({"S->Sa", "S->Aa", "A->Sa", "A->Aa", "A->b"}));
}
BENCHMARK(BM_DerivesAmbiguousLeftLinear)->Arg(30)->Arg(60)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole run (empty string, whole string, every candidate) on a random
// 300-letter string over the first range(0) of the grammar's terminals a-d.
void RunWhole(benchmark::State& state, const CGrammar& grammar, int letters) {
  const CString text = RandomText(300, letters);
  std::size_t accepted = 0;
  for (auto _ : state) {
    const CSubstringRun run = FindAcceptedSubstrings(grammar, text);
    accepted = run.m_accepted.size();
  }
  state.counters["accepted"] = static_cast<double>(accepted);
}

void BM_WholeRunRightLinear(benchmark::State& state) {
  RunWhole(state, MakeGrammar({"S->aS", "S->bS", "S->cA", "A->aA", "A->bS", "A->dB", "B->@", "S->c", "A->a", "B->dS"}),
           static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WholeRunRightLinear)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_WholeRunLeftLinear(benchmark::State& state) {
  RunWhole(state, MakeGrammar({"S->Sa", "S->Sb", "S->Ac", "A->Aa", "A->Sb", "A->Bd", "B->@", "S->c", "A->a", "B->Sd"}),
           static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WholeRunLeftLinear)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The run against grammars that accept every string over a, b, c, so that
// every candidate is accepted with a derivation as long as itself: range(0)
// letters as blocks a^(n/3) b^(n/3) c^(n/3) (range(1) = 0) or drawn at random
// from a-c (range(1) = 1).  The growth from n = 30 to n = 300 is the run's
// cost per candidate.  The run is the command's model part: the compact
// collection and tests (CollectCandidateList, TestCandidateList), whose
// results the main window keeps as they are.
CString BlockOrRandomText(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  if (state.range(1) != 0) {
    return RandomText(n, 3);
  }
  return CString(n / 3, 'a') + CString(n / 3, 'b') + CString(n - 2 * (n / 3), 'c');
}

// n = 30, 90, 300 as blocks, and 30 and 300 at random.
void BlockAndRandomSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "random"})->Args({30, 0})->Args({90, 0})->Args({300, 0})->Args({30, 1})->Args({300, 1});
  b->Unit(benchmark::kMillisecond);
}

// The command's model part on `text`, with the accepted count and the peak.
void RunCompact(benchmark::State& state, const CGrammar& grammar, const CString& text) {
  std::size_t accepted = 0;
  for (auto _ : state) {
    CTextList candidates = CollectCandidateList(text, MAX_CANDIDATES, nullptr);
    const CSubstringTable run = TestCandidateList(grammar, text, candidates);
    accepted = run.m_accepted.size();
  }
  state.counters["accepted"] = static_cast<double>(accepted);
  ReportPeakMemory(state);
}

void RunAcceptingEverything(benchmark::State& state, const CGrammar& grammar) {
  RunCompact(state, grammar, BlockOrRandomText(state));
}

void BM_AcceptEverythingRightLinear(benchmark::State& state) {
  RunAcceptingEverything(state, MakeGrammar({"S->aS", "S->bS", "S->cS", "S->@"}));
}
BENCHMARK(BM_AcceptEverythingRightLinear)->Apply(BlockAndRandomSizes);

void BM_AcceptEverythingLeftLinear(benchmark::State& state) {
  RunAcceptingEverything(state, MakeGrammar({"S->Sa", "S->Sb", "S->Sc", "S->@"}));
}
BENCHMARK(BM_AcceptEverythingLeftLinear)->Apply(BlockAndRandomSizes);

// The blocks a^100 b^100 c^100 against bench_grammars::CyclicGrammar:
// range(0) 0 right-linear, 1 left-linear; range(1) the number of variables.
// The memo then resolves each candidate with many variables.
void BM_AcceptEverythingCyclic(benchmark::State& state) {
  const CGrammar grammar = bench_grammars::CyclicGrammar(state.range(0) != 0, static_cast<int>(state.range(1)));
  RunCompact(state, grammar, CString(100, 'a') + CString(100, 'b') + CString(100, 'c'));
}
BENCHMARK(BM_AcceptEverythingCyclic)
    ->ArgNames({"left", "variables"})
    ->ArgsProduct({{0, 1}, {5, 25}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
