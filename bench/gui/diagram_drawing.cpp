// Drawing speed of the automaton diagrams, measured into a recording surface
// (the picture a window keeps), with the window system started headless.
//
// - The largest NFA the dialogs admit: 26 variables, 26 terminals and 100
//   right-linear productions of 256 characters, each reading 252 terminals:
//   about 25 000 states with long names and as many transitions.
// - A DFA of 959 states (every state distinguishable) and one of 767 states
//   that minimises to 607, from grammars whose subset construction blows up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "grammar/Grammar.h"
#include "support/PeakMemory.h"
#include "winlib/App.h"
#include "winlib/ImageDC.h"
#include "winlib/Resources.h"
#include "winlib/ScrollDialog.h"
#include "winlib/testing/Testing.h"

namespace {

using bench::BlowUpGrammar;
using bench::LargestGrammar;

const CRect kNfaClient{0, 0, 757, 255};
const CRect kDfaClient{0, 0, 768, 258};

CDfa BuildDfa(int k1, int k2, bool minimize) {
  CNfa nfa;
  BlowUpGrammar(k1, k2).BuildNfa(nfa);
  CDfa dfa;
  if (!nfa.ToDfa(dfa)) std::abort();
  if (minimize) dfa.Minimize();
  return dfa;
}

void BM_DrawLargestNfa(benchmark::State& state) {
  CNfa nfa;
  LargestGrammar().BuildNfa(nfa);
  for (auto _ : state) {
    CDC dc;
    DrawAutomaton(nfa, dc, kNfaClient, NfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = nfa.m_nStates;
  state.counters["transitions"] = nfa.m_transitions.m_nCount;
}
BENCHMARK(BM_DrawLargestNfa)->Unit(benchmark::kMillisecond);

void BM_BuildAndDrawLargestNfa(benchmark::State& state) {
  const CGrammar grammar = LargestGrammar();
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDC dc;
    DrawAutomaton(nfa, dc, kNfaClient, NfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
}
BENCHMARK(BM_BuildAndDrawLargestNfa)->Unit(benchmark::kMillisecond);

void BM_DrawDfa(benchmark::State& state) {
  CDfa dfa = BuildDfa(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  for (auto _ : state) {
    CDC dc;
    DrawAutomaton(dfa, dc, kDfaClient, DfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = dfa.m_nStates;
  state.counters["transitions"] = dfa.m_transitions.m_nCount;
}
BENCHMARK(BM_DrawDfa)->Args({8, 8, 0})->Args({8, 6, 1})->Unit(benchmark::kMillisecond);

// What DFA > Minimize computes before its window opens: NFA, DFA, minimised DFA, drawing.
void BM_BuildMinimizeAndDrawDfa(benchmark::State& state) {
  const CGrammar grammar = BlowUpGrammar(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    CDfa dfa;
    nfa.ToDfa(dfa);
    dfa.Minimize();
    CDC dc;
    DrawAutomaton(dfa, dc, kDfaClient, DfaDiagramScheme());
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
}
BENCHMARK(BM_BuildMinimizeAndDrawDfa)->Args({8, 8})->Args({8, 6})->Unit(benchmark::kMillisecond);

// The whole picture an automaton window keeps (every state, not only the
// visible ones).
void BM_DrawWholeDfa(benchmark::State& state) {
  CDfa dfa = BuildDfa(8, 8, false);
  for (auto _ : state) {
    CDC dc;
    DrawAutomaton(dfa, dc, kDfaClient, DfaDiagramScheme(), true);
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = dfa.m_nStates;
  ReportPeakMemory(state);
}
BENCHMARK(BM_DrawWholeDfa)->Unit(benchmark::kMillisecond);

// One repaint of a scrolled view over the whole picture of the 959-state
// DFA: a box test per call, then the visible calls painted into a
// window-sized image (what a window's repaint does).  range(0): the view's
// left edge in picture pixels.
void BM_RepaintScrolledView(benchmark::State& state) {
  CDfa dfa = BuildDfa(8, 8, false);
  CDC whole;
  DrawAutomaton(dfa, whole, kDfaClient, DfaDiagramScheme(), true);
  const int left = static_cast<int>(state.range(0));
  const CRect view{left, 0, left + 768, 258};
  for (auto _ : state) {
    CImageDC image(CImageDC::Png, view);
    std::vector<CDrawOp> visible;
    for (const CDrawOp& op : whole.GetOps()) {
      const CRect b = GetDrawOpBounds(op);
      if (b.right > view.left && b.left < view.right && b.bottom > view.top && b.top < view.bottom)
        visible.push_back(op);
    }
    image.Play(visible);
    benchmark::DoNotOptimize(image.GetOps().size());
  }
  state.counters["calls"] = static_cast<double>(whole.GetOps().size());
  ReportPeakMemory(state);
}
BENCHMARK(BM_RepaintScrolledView)->Arg(0)->Arg(-20000)->Arg(30000)->Unit(benchmark::kMillisecond);

// One repaint of a real (headless) scrolling window keeping the whole
// picture: the 959-state DFA (range(0) = 0) or the largest NFA (1), with
// the view's left edge at range(1) picture pixels (clamped to the picture).
void BM_RepaintScrolledWindow(benchmark::State& state) {
  RegisterDialogTemplate(CDialogTemplate{9002, "bench", 0, 0, 505, 157, WS::POPUP | WS::CAPTION, 0, {}});
  CScrollDialog window(9002);
  if (!window.Create()) std::abort();
  window.ShowWindow(SW_SHOW);
  if (state.range(0) == 0) {
    BuildDfa(8, 8, false).Draw(&window);
  } else {
    CNfa nfa;
    LargestGrammar().BuildNfa(nfa);
    nfa.Draw(&window);
  }
  window.ScrollTo(CPoint{static_cast<int>(state.range(1)), 0});
  for (auto _ : state) {
    window.Invalidate();
    const CPixelImage image = GrabClientArea(&window);
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.counters["kept_ops"] = static_cast<double>(window.GetKeptPicture().size());
  state.counters["left"] = window.GetScrollPosition().x;
  ReportPeakMemory(state);
  window.DestroyWindow();
}
BENCHMARK(BM_RepaintScrolledWindow)
    ->Args({0, 0})
    ->Args({0, 30000})
    ->Args({1, 0})
    ->Args({1, 400000})
    ->Unit(benchmark::kMillisecond);

// Graphviz's layered layout and its drawing, for DFAs of the blow-up family
// from about ten to about a thousand states.
void BM_LayeredLayout(benchmark::State& state) {
  CDfa dfa = BuildDfa(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  for (auto _ : state) {
    CDC dc;
    CString reason;
    if (!DrawLayeredDiagram(dfa, dc, DfaDiagramScheme(), reason)) std::abort();
    benchmark::DoNotOptimize(dc.GetOps().size());
  }
  state.counters["states"] = dfa.m_nStates;
  state.counters["transitions"] = dfa.m_transitions.m_nCount;
  ReportPeakMemory(state);
}
BENCHMARK(BM_LayeredLayout)
    ->Args({3, 2})
    ->Args({5, 4})
    ->Args({6, 6})
    ->Args({8, 8})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Saving the whole picture as a PNG or an SVG, in memory (the file write is
// one more copy): the classic picture of the 959-state DFA, the layered one
// of the 207-state DFA.  range(0): 0 PNG, 1 SVG; range(1): 0 classic, 1 layered.
void BM_SavePicture(benchmark::State& state) {
  CDfa dfa = state.range(1) == 0 ? BuildDfa(8, 8, false) : BuildDfa(6, 6, false);
  CDC whole;
  CString reason;
  if (state.range(1) == 0) {
    DrawAutomaton(dfa, whole, kDfaClient, DfaDiagramScheme(), true);
  } else if (!DrawLayeredDiagram(dfa, whole, DfaDiagramScheme(), reason)) {
    std::abort();
  }
  const CRect extent = GetPictureBounds(whole.GetOps());
  for (auto _ : state) {
    CImageDC image(state.range(0) == 0 ? CImageDC::Png : CImageDC::Svg, extent);
    image.Play(whole.GetOps());
    std::string bytes;
    if (!image.GetBytes(bytes, reason)) {
      state.SkipWithError(reason.c_str());  // a PNG wider than 32767 pixels is refused
      break;
    }
    benchmark::DoNotOptimize(bytes.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
  state.counters["width"] = extent.Width();
  state.counters["height"] = extent.Height();
  ReportPeakMemory(state);
}
BENCHMARK(BM_SavePicture)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
