// Speed and memory of running a string on the diagrams: what one step costs
// (the moves into the step and the overlay drawn into a recording surface,
// the picture underneath untouched), what starting a run costs (the whole
// run is computed at once), and one full repaint of a real window showing
// the largest picture and the overlay.
//
// - The crowded NFA (bench::CrowdedGrammar): 25 000 states, and sets of up
//   to 25 000 states with as many moves into them, at steps 1, 125 and 250.
// - The DFA of 959 states (every state distinguishable) from the blow-up
//   family, run on 300 random symbols, at steps 1, 150 and 300.
// Each benchmark reports the process's peak resident memory so far
// (peak_rss_MB); run one at a time (--benchmark_filter) to read each alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <type_traits>

#include "BenchSupport.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "automata/run/StringRun.h"
#include "diagrams/RunOverlay.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/classic/ClassicGeometry.h"
#include "support/PeakMemory.h"
#include "winlib/App.h"
#include "winlib/Dialog.h"
#include "winlib/Resources.h"
#include "winlib/ScrollDialog.h"
#include "winlib/testing/Testing.h"

namespace {

const CRect kNfaClient{0, 0, 757, 255};
const CRect kDfaClient{0, 0, 768, 258};

CClassicGeometry GeometryOf(const CRunAutomaton& a) {
  std::vector<CString> names;
  std::vector<bool> finals;
  for (int i = 0; i < a.GetStateCount(); ++i) {
    names.push_back(a.GetStateName(i));
    finals.push_back(a.IsFinal(i));
  }
  return CClassicGeometry(std::move(names), std::move(finals));
}

std::shared_ptr<const CRunAutomaton> CrowdedNfa() {
  CNfa nfa;
  bench::CrowdedGrammar().BuildNfa(nfa);
  return std::make_shared<CRunAutomaton>(nfa);
}

std::shared_ptr<const CRunAutomaton> LargeDfa() {
  CNfa nfa;
  bench::BlowUpGrammar(8, 8).BuildNfa(nfa);
  CDfa dfa;
  if (!nfa.ToDfa(dfa)) std::abort();
  return std::make_shared<CRunAutomaton>(dfa);
}

CString RandomInput(const CString& over, int length) {
  std::mt19937 random(5);
  CString text;
  for (int k = 0; k < length; ++k) text += over[random() % over.size()];
  return text;
}

// Compiling the automaton and running the whole input: what Run String costs
// before the first overlay.
void BM_StartRunCrowdedNfa(benchmark::State& state) {
  CNfa nfa;
  bench::CrowdedGrammar().BuildNfa(nfa);
  const CString input(300, 'a');
  std::size_t largest = 0;
  for (auto _ : state) {
    auto automaton = std::make_shared<CRunAutomaton>(nfa);
    CStringRun run(automaton, input);
    largest = run.GetStates(run.GetLastStep()).size();
    benchmark::DoNotOptimize(largest);
  }
  state.counters["states"] = nfa.m_nStates;
  state.counters["last_set"] = static_cast<double>(largest);
  ReportPeakMemory(state);
}
BENCHMARK(BM_StartRunCrowdedNfa)->Unit(benchmark::kMillisecond);

// One step: the overlay of the run at that step, drawn from scratch.
void StepOverlay(benchmark::State& state, const std::shared_ptr<const CRunAutomaton>& automaton, const CString& input,
                 const CRect& client) {
  const CClassicGeometry geometry = GeometryOf(*automaton);
  const CStringRun run(automaton, input);
  const int step = std::min(static_cast<int>(state.range(0)), run.GetLastStep());
  std::size_t ops = 0;
  for (auto _ : state) {
    CDC dc;
    DrawRunOverlay(dc, client, geometry, run, step);
    ops = dc.GetOps().size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["states"] = automaton->GetStateCount();
  state.counters["set"] = static_cast<double>(run.GetStates(step).size());
  state.counters["moves"] = static_cast<double>(run.GetMovesInto(step).size());
  state.counters["ops"] = static_cast<double>(ops);
  ReportPeakMemory(state);
}

void BM_StepCrowdedNfa(benchmark::State& state) { StepOverlay(state, CrowdedNfa(), CString(300, 'a'), kNfaClient); }
BENCHMARK(BM_StepCrowdedNfa)->Arg(1)->Arg(125)->Arg(250)->Unit(benchmark::kMillisecond);

void BM_StepLargeDfa(benchmark::State& state) { StepOverlay(state, LargeDfa(), RandomInput("abcd", 300), kDfaClient); }
BENCHMARK(BM_StepLargeDfa)->Arg(1)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

// A real (headless) window holding the crowded NFA's picture: each step
// hands it a new overlay and the whole client area is painted again, kept
// picture and overlay, as the screen would be.  Run on a plain dialog and
// on a scrolling one (the automaton windows' kind), scrolled into the
// middle of the picture when `scrolled`.
template <class Window>
void StepAndPaintCrowdedNfa(benchmark::State& state, bool scrolled) {
  RegisterDialogTemplate(CDialogTemplate{9001, "bench", 0, 0, 505, 157, WS::POPUP | WS::CAPTION, 0, {}});
  Window window(9001);
  if (!window.Create()) std::abort();
  window.ShowWindow(SW_SHOW);
  CNfa nfa;
  bench::CrowdedGrammar().BuildNfa(nfa);
  nfa.Draw(&window);
  auto automaton = std::make_shared<CRunAutomaton>(nfa);
  const CClassicGeometry geometry = GeometryOf(*automaton);
  const CStringRun run(automaton, CString(300, 'a'));
  CRect client;
  window.GetClientRect(&client);
  if constexpr (std::is_base_of_v<CScrollDialog, Window>) {
    if (scrolled) {
      const CRect extent = window.GetPictureExtent();
      window.ScrollToCentre(CPoint{(extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2});
    }
  }
  int step = 0;
  for (auto _ : state) {
    step = step % 250 + 1;
    CDC dc;
    DrawRunOverlay(dc, client, geometry, run, step);
    window.SetOverlayPicture(dc.GetOps());
    const CPixelImage image = GrabClientArea(&window);
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.counters["kept_ops"] = static_cast<double>(window.GetKeptPicture().size());
  ReportPeakMemory(state);
  window.DestroyWindow();
}

void BM_StepAndPaintCrowdedNfa(benchmark::State& state) { StepAndPaintCrowdedNfa<CDialog>(state, false); }
BENCHMARK(BM_StepAndPaintCrowdedNfa)->Unit(benchmark::kMillisecond);

// Arg 0: the view at the scroll origin; 1: scrolled to the picture's middle.
void BM_StepAndPaintCrowdedNfaScrolling(benchmark::State& state) {
  StepAndPaintCrowdedNfa<CScrollDialog>(state, state.range(0) != 0);
}
BENCHMARK(BM_StepAndPaintCrowdedNfaScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunHeadless(argc, argv); }
