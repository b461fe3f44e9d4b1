// Grammar > Undo and Redo through the main window, with the window system
// started headless: taking the step back (or forward) in the history, the
// caption and menu items, the String dialog's terminals, and the open
// windows rebuilt for the grammar returned to, until they are painted.
// Two grammars of 100 productions alternate:
// - BM_UndoRedoWithWindows: 25 variables in a cycle, right- and left-linear
//   (CyclicGrammar), with the NFA, DFA and summary windows open;
// - BM_UndoRedoLargestGrammar: the largest grammar the dialogs admit (100
//   productions of 250 characters) against a one-production grammar, with no
//   window open: the history's own cost, copies of whole grammars.
// Each iteration is one Undo and one Redo; the figure per step is half.
#include <benchmark/benchmark.h>

#include "app/main/MainDlg.h"
#include "support/AppBenchMain.h"
#include "support/BenchGrammars.h"
#include "winlib/App.h"

namespace {

using namespace bench_grammars;

void UndoRedo(benchmark::State& state, const CGrammar& first, const CGrammar& second, bool windows) {
  CMainDlg main;
  main.m_bFirstInit = false;
  main.Create(nullptr);
  main.ReplaceWorkingGrammar(first, "First");
  if (windows) {
    main.OnNfaShow();
    main.OnDfaShow();
    main.OnSummaryInfo();
  }
  main.ReplaceWorkingGrammar(second, "Second");
  PumpEvents();
  for (auto _ : state) {
    main.OnUndo();
    PumpEvents();
    main.OnRedo();
    PumpEvents();
  }
  state.SetItemsProcessed(state.iterations() * 2);  // steps
  main.DestroyWindow();
}

void BM_UndoRedoWithWindows(benchmark::State& state) {
  UndoRedo(state, CyclicGrammar(false, 25), CyclicGrammar(true, 25), true);
}
BENCHMARK(BM_UndoRedoWithWindows)->Unit(benchmark::kMillisecond);

void BM_UndoRedoLargestGrammar(benchmark::State& state) {
  UndoRedo(state, LargestGrammar(), Build("S", "a", 'S', {"S->a"}), false);
}
BENCHMARK(BM_UndoRedoLargestGrammar)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
