// Build Step by Step on the largest DFA the windows show: the DFA of
// bench::NearlyLargestDfaGrammar (954 states, minimising to 512), through
// the main window with the window system started headless.
//
// - BM_StepWithRepaint: one step of the subset construction in the DFA
//   window, or of table filling in the minimised DFA window, and the whole
//   client area painted again (picture and panel), as the screen would be.
//   The steps go back and forth around the middle of the construction
//   (Arg 0) or around its end (Arg 1), where the most is drawn.  Goal: under
//   16 ms, one frame.
// - BM_StartSteps: Ctrl+B itself: recording the construction, checking it
//   against the window's automaton and the first picture.
// Each reports the process's peak resident memory so far (peak_rss_MB).
#include <benchmark/benchmark.h>

#include "app/main/MainDlg.h"
#include "support/AppBenchMain.h"
#include "support/BenchGrammars.h"
#include "support/PeakMemory.h"
#include "winlib/App.h"
#include "winlib/testing/Testing.h"

namespace {

// The main window with the DFA window of the grammar open (minimised or
// not) and in step mode.
struct Fixture {
  CMainDlg main;
  explicit Fixture(bool minimised) {
    main.m_bFirstInit = false;
    main.Create(nullptr);
    main.m_grammar = bench_grammars::NearlyLargestDfaGrammar();
    if (minimised) {
      main.OnDfaMinimize();
    } else {
      main.OnDfaShow();
    }
    PumpEvents();
  }
  CDfaDlg& Window() { return main.m_dlgDfa; }
};

void StepWithRepaint(benchmark::State& state, bool minimised) {
  Fixture fixture(minimised);
  CDfaDlg& window = fixture.Window();
  if (!window.StartSteps(false)) {
    state.SkipWithError("step mode refused");
    return;
  }
  CDiagramSteps& steps = window.GetDiagramSteps();
  const int count = steps.GetCount();
  const int around = state.range(0) == 0 ? count / 2 : count - 1;
  while (steps.GetPosition() < around) steps.Next();
  bool forward = true;
  for (auto _ : state) {
    if (forward) {
      steps.Next();
    } else {
      steps.Back();
    }
    forward = !forward;
    const CPixelImage image = GrabClientArea(&window);
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.counters["states"] = window.GetAutomaton()->m_nStates;
  state.counters["steps"] = count;
  ReportPeakMemory(state);
}

void BM_StepWithRepaintDfa(benchmark::State& state) { StepWithRepaint(state, false); }
BENCHMARK(BM_StepWithRepaintDfa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StepWithRepaintMinimised(benchmark::State& state) { StepWithRepaint(state, true); }
BENCHMARK(BM_StepWithRepaintMinimised)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StartSteps(benchmark::State& state) {
  Fixture fixture(state.range(0) != 0);
  CDfaDlg& window = fixture.Window();
  for (auto _ : state) {
    window.StartSteps(false);
    window.GetDiagramSteps().End();
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_StartSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
