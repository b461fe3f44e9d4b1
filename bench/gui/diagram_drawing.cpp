// Drawing speed of the automaton diagrams, measured into a recording surface
// (the picture a window keeps), with the window system started headless.
//
// - The largest NFA the dialogs admit: 26 variables, 26 terminals and 100
//   right-linear productions of 256 characters, each reading 252 terminals:
//   about 25 000 states with long names and as many transitions.
// - A DFA of 959 states (every state distinguishable) and one of 767 states
//   that minimises to 607, from grammars whose subset construction blows up.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <random>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/AutomatonDrawing.h"
#include "diagrams/LayeredDiagram.h"
#include "winlib/ImageDC.h"
#include "grammar/Grammar.h"
#include "winlib/App.h"

namespace {

// The process's peak resident memory so far, in megabytes.
double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

const CRect kNfaClient{0, 0, 757, 255};
const CRect kDfaClient{0, 0, 768, 258};

void Add(CGrammar& g, const CString& text) {
  CString reason;
  if (!g.AddProduction(text, reason)) {
    std::abort();
  }
}

CGrammar LargestGrammar() {
  CGrammar g;
  for (char v = 'A'; v <= 'Z'; ++v) g.AddVariable(v);
  for (char t = 'a'; t <= 'z'; ++t) g.AddTerminal(t);
  g.SetStart('S');
  std::mt19937 random(2024);
  for (int p = 0; p < 100; ++p) {
    CString text(1, static_cast<char>('A' + p % 26));
    text += "->";
    for (int k = 0; k < 252; ++k) text += static_cast<char>('a' + random() % 26);
    text += static_cast<char>('A' + random() % 26);
    Add(g, text);
  }
  return g;
}

// S reads a, b, c freely and guesses the a that is k1-th from the end (over
// a-d); or on d it enters a machine that guesses the b that is k2-th from
// the end (over a, b).
CGrammar BlowUpGrammar(int k1, int k2) {
  CGrammar g;
  const char* v1 = "ABCDEFGHIJ";
  const char* v2 = "NOPQRTUVWXY";
  g.AddVariable('S');
  for (int i = 0; i < k1; ++i) g.AddVariable(v1[i]);
  for (int i = 0; i < k2; ++i) g.AddVariable(v2[i]);
  for (char c : CString("abcd")) g.AddTerminal(c);
  g.SetStart('S');
  for (char c : CString("abc")) Add(g, CString("S->") + c + "S");
  Add(g, CString("S->a") + v1[0]);
  for (int i = 0; i < k1 - 2; ++i)
    for (char c : CString("abcd")) Add(g, CString(1, v1[i]) + "->" + c + v1[i + 1]);
  for (char c : CString("abcd")) Add(g, CString(1, v1[k1 - 2]) + "->" + c);
  Add(g, CString("S->d") + v2[0]);
  for (char c : CString("ab")) Add(g, CString(1, v2[0]) + "->" + c + v2[0]);
  Add(g, CString(1, v2[0]) + "->b" + v2[1]);
  for (int i = 1; i < k2 - 1; ++i)
    for (char c : CString("ab")) Add(g, CString(1, v2[i]) + "->" + c + v2[i + 1]);
  for (char c : CString("ab")) Add(g, CString(1, v2[k2 - 1]) + "->" + c);
  return g;
}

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
  state.counters["peak_rss_MB"] = PeakRssMb();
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
      if (b.right > view.left && b.left < view.right && b.bottom > view.top && b.top < view.bottom) visible.push_back(op);
    }
    image.Play(visible);
    benchmark::DoNotOptimize(image.GetOps().size());
  }
  state.counters["calls"] = static_cast<double>(whole.GetOps().size());
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_RepaintScrolledView)->Arg(0)->Arg(-20000)->Arg(30000)->Unit(benchmark::kMillisecond);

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
  state.counters["peak_rss_MB"] = PeakRssMb();
}
// (The 959-state DFA of (8, 8) is refused: above kMaxLayeredStates.)
BENCHMARK(BM_LayeredLayout)->Args({3, 2})->Args({5, 4})->Args({6, 6})->Unit(benchmark::kMillisecond)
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
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_SavePicture)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Text widths come from the window system's font, as in the program; no
  // display is needed for them.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  WinlibInitForTests(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
