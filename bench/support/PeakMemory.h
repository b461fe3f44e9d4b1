// Peak resident memory of the benchmark process, for the counters that report
// memory beside time.  The peak only grows, so a benchmark's figure is its own
// only when it runs alone (--benchmark_filter=NAME); the README says how.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

// Sets the counter "peak_rss_MB" to the process's peak resident size so far.
inline void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
