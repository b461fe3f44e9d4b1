// The list of accepted substrings with runs of 10,000 and 100,000 entries,
// the most a run can hold (MAX_CANDIDATES candidates): opening the list
// window (creation, reading the run, the first paint), filtering afresh,
// and typing a filter on, one key at a time.  Substrings are pieces of a
// random a/b string of 300 characters, the longest the string dialog
// admits, so every filter test reads long texts.  The worst filter for a
// fresh pass matches almost nothing yet shares long prefixes with the
// texts ("abab...x"); a number filter matches through the numbers.
// Peak RSS (the process's high-water mark) is reported in MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/main/MainDlg.h"
#include "app/substrings/SubstringListModel.h"
#include "substrings/SubstringRun.h"
#include "support/AppBenchMain.h"
#include "winlib/App.h"

namespace {

std::vector<CString> MakeRun(int count) {
  std::mt19937 random(16);
  CString text;
  for (int i = 0; i < 300; ++i) text += "ab"[random() % 2];
  std::vector<CString> run{"@"};
  while (static_cast<int>(run.size()) < count) {
    const std::size_t from = random() % text.size();
    run.push_back(text.substr(from, 1 + random() % (text.size() - from)));
  }
  return run;
}

// `count` derivations of four steps each, as a run keeps them: links into
// one derivation store (that of "aaab" by S->aS, S->b).
CDerivationList FourStepDerivations(std::size_t count) {
  CGrammar grammar;
  grammar.AddVariable('S');
  grammar.AddTerminal('a');
  grammar.AddTerminal('b');
  grammar.SetStart('S');
  CString reason;
  grammar.AddProduction("S->aS", reason);
  grammar.AddProduction("S->b", reason);
  const CString text = "aaab";
  CTextList candidates = CollectCandidateList(text, MAX_CANDIDATES, nullptr);
  const CSubstringFinds finds = FindDerivedSubstrings(grammar, text, candidates, true);
  return CDerivationList(finds.m_store, finds.m_variable,
                         std::vector<std::int64_t>(count, finds.m_found.at(0).m_piece));
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void SetEntries(CSubstringListModel& model, const std::vector<CString>& run) {
  model.SetEntries(
      static_cast<int>(run.size()), [&run](int e) { return run[static_cast<std::size_t>(e)]; },
      [](int e) { return e % 300 + 1; });
}

void BM_FilterAfresh(benchmark::State& state) {
  const std::vector<CString> run = MakeRun(static_cast<int>(state.range(0)));
  CSubstringListModel model;
  SetEntries(model, run);
  const CString filters[] = {"abababababababx", "40000", "abba"};
  const CString& filter = filters[state.range(1)];
  for (auto _ : state) {
    model.SetFilter("");
    model.SetFilter(filter);
    benchmark::DoNotOptimize(model.GetRowCount());
  }
  state.counters["rows"] = model.GetRowCount();
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_FilterAfresh)->ArgsProduct({{10000, 100000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// Typing "abababababababx" key by key: each key after the first narrows.
void BM_FilterTypingOn(benchmark::State& state) {
  const std::vector<CString> run = MakeRun(static_cast<int>(state.range(0)));
  CSubstringListModel model;
  SetEntries(model, run);
  const CString typed = "abababababababx";
  for (auto _ : state) {
    for (std::size_t n = 1; n <= typed.size(); ++n) model.SetFilter(typed.substr(0, n));
    model.SetFilter("");
  }
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_FilterTypingOn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ctrl+L's work: the list window created from its template over the
// browser's run, shown and painted once, then closed.
void BM_OpenList(benchmark::State& state) {
  CMainDlg main;
  main.m_bFirstInit = false;
  main.Create(nullptr);
  CSubstringsDlg& browser = main.m_dlgSubstrings;
  const std::vector<CString> texts = MakeRun(static_cast<int>(state.range(0)));
  browser.Show(std::make_shared<const CSubstringRunResult>(CString(), CTextList(), false, CTextList(texts),
                                                           FourStepDerivations(texts.size())),
               &main);
  for (auto _ : state) {
    browser.OnList();
    browser.m_dlgList.UpdateWindow();
    browser.m_dlgList.m_lstEntries.UpdateWindow();
    PumpEvents();
    benchmark::DoNotOptimize(browser.m_dlgList.m_lstEntries.GetItemCount());
  }
  state.counters["peak_rss_MB"] = PeakRssMb();
  main.DestroyWindow();
  PumpEvents();
}
BENCHMARK(BM_OpenList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
