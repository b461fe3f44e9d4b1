// String > Multiple Run with 10,000 strings of 100 symbols: loading the
// strings file into the window (reading, checking, judging every string,
// the table's count and summary) and the first paint of the table, with the
// window opened afresh each time; and judging alone, without the window.
// The strings are random over a and b with an expectation each; the grammar
// is that of "the fifth symbol from the end is a", whose DFA has 32 states,
// so no string is decided early and each costs its whole length.
// Peak RSS is reported in MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include "app/main/MainDlg.h"
#include "support/AppBenchMain.h"
#include "winlib/App.h"

namespace {

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

CGrammar FifthFromLast() {
  CGrammar grammar;
  for (const char v : CString("SABCDE")) grammar.AddVariable(v);
  grammar.AddTerminal('a');
  grammar.AddTerminal('b');
  grammar.SetStart('S');
  CString reason;
  for (const char* p :
       {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->aC", "B->bC", "C->aD", "C->bD", "D->a", "D->b"}) {
    grammar.AddProduction(p, reason);
  }
  return grammar;
}

// `count` strings of `length` symbols, each with an expectation.
std::string StringsFile(int count, int length) {
  std::mt19937 random(22);
  std::string text;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < length; ++k) text += "ab"[random() % 2];
    text += random() % 2 == 0 ? " accept\n" : " reject\n";
  }
  return text;
}

void BM_MultipleRunLoadAndShow(benchmark::State& state) {
  const std::string path = "/tmp/orvex_bench_multiple_run_" + std::to_string(getpid()) + ".txt";
  std::ofstream(path) << StringsFile(static_cast<int>(state.range(0)), 100);
  CMainDlg main;
  main.m_bFirstInit = false;
  main.Create(nullptr);
  main.m_grammar = FifthFromLast();
  for (auto _ : state) {
    main.OnMultipleRun();
    CMultipleRunDlg& window = main.m_dlgMultipleRun;
    window.OnClear();
    window.LoadFile(path);
    window.UpdateWindow();
    window.m_lstRuns.UpdateWindow();
    PumpEvents();
    benchmark::DoNotOptimize(window.m_lstRuns.GetItemCount());
    window.DestroyWindow();
  }
  state.counters["peak_rss_MB"] = PeakRssMb();
  main.DestroyWindow();
  PumpEvents();
  std::remove(path.c_str());
}
BENCHMARK(BM_MultipleRunLoadAndShow)->Arg(10000)->Unit(benchmark::kMillisecond);

// The judging alone: the strings read, then every one judged.
void BM_MultipleRunJudge(benchmark::State& state) {
  std::vector<CRunString> strings;
  int line = 0;
  CString reason;
  ReadStringsText(StringsFile(static_cast<int>(state.range(0)), 100), strings, line, reason);
  for (auto _ : state) {
    CMultipleRunTable table;
    table.SetGrammar(FifthFromLast());
    table.Add(strings, reason);
    benchmark::DoNotOptimize(table.GetSummary());
  }
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_MultipleRunJudge)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
