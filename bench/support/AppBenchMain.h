// The main() of the benchmark programs that run Orvex's own windows: the
// window system started headless, the program's templates and strings
// registered, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/res/ResourceIds.h"
#include "winlib/App.h"

inline int RunAppBenchmarks(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  WinlibInitForTests(argc, argv);
  RegisterAppResources();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
