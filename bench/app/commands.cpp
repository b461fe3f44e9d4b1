// Each menu command whole, through the main window with the window system
// started headless: the command's handler (grammar take-over, building the
// automaton or the run, creating, showing and drawing its window) and the
// events that follow until its window is painted.  The inputs are the
// largest and worst the dialogs admit:
// - NFA > Show on the largest grammar (100 productions of 250 characters,
//   about 24,600 states);
// - DFA > Show and DFA > Minimize on grammars whose DFA comes near
//   MAX_DFA_STATES (954 states minimising to 512), on "the k-th symbol from
//   the end is a" (2^k states, nothing merges), and on long chains whose
//   DFA states stand for sets of a hundred names of up to 250 characters;
// - String > Substrings Accepted on 300-character block and random strings
//   against grammars that derive every string, right- and left-linear.
// Beside the time, every benchmark reports the memory of the first run of its
// command: the resident size before it (rss_before_MB, with the heap trimmed
// of what earlier benchmarks freed), its peak while the command runs and its
// windows are painted (peak_added_MB, over the size before), and what stays
// once its windows are closed (kept_after_close_MB).  The peak is the
// kernel's high-water mark, reset just before the command.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/main/MainDlg.h"
#include "support/AppBenchMain.h"
#include "support/BenchGrammars.h"
#include "winlib/App.h"

namespace {

using namespace bench_grammars;

// The process's resident size now, in MB.
double CurrentRssMb() {
  long pages = 0;
  long resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Starts a new high-water mark of the resident size (Linux: clear_refs 5).
void ResetPeakRss() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// The high-water mark since ResetPeakRss, in MB (VmHWM).
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmHWM:") == 0) {
      return std::stod(line.substr(6)) / 1024.0;
    }
  }
  return 0.0;
}

enum Command { kNfaShow, kDfaShow, kDfaMinimize, kSubstrings };

void Run(CMainDlg& main, Command command) {
  switch (command) {
    case kNfaShow: main.OnNfaShow(); break;
    case kDfaShow: main.OnDfaShow(); break;
    case kDfaMinimize: main.OnDfaMinimize(); break;
    case kSubstrings: main.OnSubstringsAccepted(); break;
  }
  PumpEvents();
}

// Closes every window a command opens, as the user's close box does.
void CloseWindows(CMainDlg& main) {
  for (CDialog* window :
       {static_cast<CDialog*>(&main.m_dlgNfa), static_cast<CDialog*>(&main.m_dlgDfa),
        static_cast<CDialog*>(&main.m_dlgDerivationTree), static_cast<CDialog*>(&main.m_dlgSubstrings)}) {
    if (window->IsWindow()) {
      window->OnClose();
    }
  }
  PumpEvents();
}

// Measures the memory of a first run of `command` on `grammar` (and `text`,
// the accepted string), then times it.
void TimeCommand(benchmark::State& state, const CGrammar& grammar, Command command, const CString& text = "") {
  // Message boxes (the note that the candidates were cut off) are answered at once.
  SetMessageBoxHandler([](const CString&, const CString&, unsigned) { return IDOK; });
  {
    CMainDlg main;
    main.m_bFirstInit = false;
    main.Create(nullptr);
    main.m_grammar = grammar;
    main.m_dlgString.m_strLastAccepted = text;
    main.m_dlgString.m_bAccepted = !text.empty();
    PumpEvents();
    // The size before is that of a heap without the free memory earlier
    // benchmarks left: the program's own trimming is what is measured after.
    malloc_trim(0);
    const double before = CurrentRssMb();
    ResetPeakRss();
    Run(main, command);
    const double peak = PeakRssMb();
    CloseWindows(main);
    const double after = CurrentRssMb();
    for (auto _ : state) {
      Run(main, command);
      state.PauseTiming();
      CloseWindows(main);
      state.ResumeTiming();
    }
    state.counters["rss_before_MB"] = before;
    state.counters["peak_added_MB"] = peak - before;
    state.counters["kept_after_close_MB"] = after - before;
    main.DestroyWindow();
    PumpEvents();
  }
  SetMessageBoxHandler(nullptr);
}

void BM_NfaShowLargestGrammar(benchmark::State& state) { TimeCommand(state, LargestGrammar(), kNfaShow); }
BENCHMARK(BM_NfaShowLargestGrammar)->Unit(benchmark::kMillisecond);

// range(0): 0 DFA > Show, 1 DFA > Minimize.
Command DfaCommand(const benchmark::State& state) { return state.range(0) != 0 ? kDfaMinimize : kDfaShow; }

// 954 DFA states, 512 after minimisation.
void BM_DfaNearlyLargest(benchmark::State& state) { TimeCommand(state, NearlyLargestDfaGrammar(), DfaCommand(state)); }
BENCHMARK(BM_DfaNearlyLargest)->ArgName("minimize")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 2^k DFA states, none of which merge.
void BM_DfaKthFromEnd(benchmark::State& state) {
  TimeCommand(state, KthFromEndGrammar(static_cast<int>(state.range(1))), DfaCommand(state));
}
BENCHMARK(BM_DfaKthFromEnd)->ArgNames({"minimize", "k"})->ArgsProduct({{0, 1}, {7, 9}})->Unit(benchmark::kMillisecond);

// S->aS and 99 productions S->a^length t V.
void BM_DfaLongChains(benchmark::State& state) {
  TimeCommand(state, LongChainGrammar(99, static_cast<int>(state.range(1))), DfaCommand(state));
}
BENCHMARK(BM_DfaLongChains)
    ->ArgNames({"minimize", "length"})
    ->ArgsProduct({{0, 1}, {100, 246}})
    ->Unit(benchmark::kMillisecond);

// range(0): 0 right-linear, 1 left-linear; range(1): 0 the blocks
// a^100 b^100 c^100, 1 a seeded random string over a-c; range(2): length.
void BM_SubstringsAccepted(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(2));
  CString text;
  if (state.range(1) == 0) {
    text = CString(n / 3, 'a') + CString(n / 3, 'b') + CString(n - 2 * (n / 3), 'c');
  } else {
    unsigned seed = 300;
    for (std::size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += static_cast<char>('a' + (seed >> 16) % 3);
    }
  }
  TimeCommand(state, AcceptEverythingGrammar(state.range(0) != 0), kSubstrings, text);
}
BENCHMARK(BM_SubstringsAccepted)
    ->ArgNames({"left", "random", "n"})
    ->ArgsProduct({{0, 1}, {0, 1}, {30, 300}})
    ->Unit(benchmark::kMillisecond);

// The blocks against CyclicGrammar: range(0) 0 right-linear, 1 left-linear;
// range(1) the number of variables.
void BM_SubstringsAcceptedCyclic(benchmark::State& state) {
  const CString text = CString(100, 'a') + CString(100, 'b') + CString(100, 'c');
  TimeCommand(state, CyclicGrammar(state.range(0) != 0, static_cast<int>(state.range(1))), kSubstrings, text);
}
BENCHMARK(BM_SubstringsAcceptedCyclic)
    ->ArgNames({"left", "variables"})
    ->ArgsProduct({{0, 1}, {5, 25}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
