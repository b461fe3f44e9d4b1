// What the drawing and run benchmarks share: their grammars (the largest
// NFA the dialogs admit, a family whose subset construction blows up, the
// NFA with the largest sets a run can reach) and a main() that starts the
// window system headless.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "grammar/Grammar.h"
#include "winlib/App.h"

namespace bench {

inline void Add(CGrammar& g, const CString& text) {
  CString reason;
  if (!g.AddProduction(text, reason)) {
    std::abort();
  }
}

inline CGrammar LargestGrammar() {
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
inline CGrammar BlowUpGrammar(int k1, int k2) {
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

// The NFA with the largest sets a run can reach: S->aS keeps S in every set,
// and 99 productions S->a...a t1 t2 S (250 a's, then a pair of terminals of
// their own) each start a chain of 252 states of their own at every step.
// After k a's (k <= 250) the set holds S and 99 k chain states: about 25 000
// of the 25 000 states at k = 250.
inline CGrammar CrowdedGrammar() {
  CGrammar g;
  g.AddVariable('S');
  for (char t = 'a'; t <= 'z'; ++t) g.AddTerminal(t);
  g.SetStart('S');
  Add(g, "S->aS");
  for (int p = 0; p < 99; ++p) {
    CString text = "S->" + CString(250, 'a');
    text += static_cast<char>('b' + p / 25);
    text += static_cast<char>('a' + p % 25);
    text += 'S';
    Add(g, text);
  }
  return g;
}

// Runs the program's benchmarks with the window system started headless:
// text widths come from its font, as in the program; no display is needed.
inline int RunHeadless(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  WinlibInitForTests(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
