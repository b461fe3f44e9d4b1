// Speed of Grammar > Open and Save: reading a grammar file (every line
// through the typed-production checks) and writing one, on the largest
// grammars the program holds: up to 100 productions of up to 256 characters.
//
// The worst cases for the checks: all 26 variables and 26 terminals are
// declared and the productions use the symbols found last in those lists
// ('z' and 'Z'), so the symbol check scans both lists for every character;
// every production is right-linear, so the linearity is judged on each.
// The "peak_rss_kb" counter is the process's peak resident size so far
// (run one benchmark at a time with --benchmark_filter for its own figure).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <stdexcept>

#include "grammar/GrammarFile.h"

namespace {

double PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

// The text of a file with `count` productions of `length` characters each,
// one per line, or all on one line as '|' alternatives.
std::string MakeFile(int count, int length, bool oneLine) {
  std::string text = "# worst case\nvariables:";
  for (char c = 'A'; c <= 'Z'; ++c) text += CString(" ") + c;
  text += "\nterminals:";
  for (char c = 'a'; c <= 'z'; ++c) text += CString(" ") + c;
  text += "\nstart: S\n";
  const std::string right = std::string(static_cast<std::size_t>(length - 4), 'z') + "Z";  // "S->" + right
  for (int i = 0; i < count; ++i) {
    if (!oneLine) {
      text += "S->" + right + "\n";
    } else {
      text += (i == 0 ? "S->" : "|") + right;
    }
  }
  return text + "\n";
}

CGrammar Read(const std::string& text) {
  CGrammar grammar;
  CString header;
  std::vector<CGrammarFileError> errors;
  if (!ReadGrammarText(text, grammar, header, errors)) throw std::runtime_error(DescribeGrammarFileErrors(errors));
  return grammar;
}

void BM_OpenGrammarFile(benchmark::State& state) {
  const std::string text =
      MakeFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  for (auto _ : state) {
    CGrammar grammar;
    CString header;
    std::vector<CGrammarFileError> errors;
    benchmark::DoNotOptimize(ReadGrammarText(text, grammar, header, errors));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["peak_rss_kb"] = PeakRssKb();
}

void BM_SaveGrammarFile(benchmark::State& state) {
  const CGrammar grammar = Read(MakeFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false));
  const CString header = "# worst case\n";
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteGrammarText(grammar, header));
  }
  state.counters["peak_rss_kb"] = PeakRssKb();
}

// Every caption update compares the working grammar with the saved one.
void BM_CompareGrammars(benchmark::State& state) {
  const CGrammar a = Read(MakeFile(100, 256, false));
  const CGrammar b = a;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SameGrammar(a, b));
  }
}

// A refused file of the largest size read: every line an error (with
// one_line, every '|' alternative of a single line), reading stops after
// the first 100 either way.
void BM_OpenRefusedFile(benchmark::State& state) {
  const bool oneLine = state.range(0) != 0;
  std::string text = oneLine ? "variables: S\nstart: S\nS->x" : "variables: S\nstart: S\n";
  while (text.size() + 8 < MAX_GRAMMAR_FILE_BYTES) text += oneLine ? "|" : "S->x\n";
  for (auto _ : state) {
    CGrammar grammar;
    CString header;
    std::vector<CGrammarFileError> errors;
    benchmark::DoNotOptimize(ReadGrammarText(text, grammar, header, errors));
  }
  state.counters["peak_rss_kb"] = PeakRssKb();
}

}  // namespace

BENCHMARK(BM_OpenGrammarFile)
    ->ArgNames({"productions", "length", "one_line"})
    ->ArgsProduct({{1, 10, 100}, {16, 64, 256}, {0}})
    ->Args({100, 256, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGrammarFile)
    ->ArgNames({"productions", "length"})
    ->ArgsProduct({{1, 10, 100}, {16, 256}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareGrammars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenRefusedFile)->ArgName("one_line")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
