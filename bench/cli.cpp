// Speed of orvex-cli as a script meets it: the whole process, from starting
// the program to its exit, on the small example grammars.  Wall-clock time
// (the work happens in the child), with the child's peak resident size.
//
// A picture starts the window library offscreen (Qt, its fonts, the PNG
// encoder), which text answers never do; the cases show what that costs.
// The goal for a small file is under 50 ms, start-up included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kProgram = ORVEX_CLI_PROGRAM;
const std::string kExamples = ORVEX_EXAMPLES_DIR;

// Runs the program once with `args`, standard input from `input` (or
// /dev/null), output thrown away; returns the child's peak resident size in
// MB, or -1 when it failed.
double RunOnce(const std::vector<std::string>& args, const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kProgram.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Run(benchmark::State& state, const std::vector<std::string>& args, const std::string& input = std::string()) {
  double peak = 0;
  for (auto _ : state) {
    peak = RunOnce(args, input);
    if (peak < 0) {
      state.SkipWithError("orvex-cli failed");
      return;
    }
  }
  state.counters["child_peak_rss_MB"] = peak;
}

std::string Example(const char* name) { return kExamples + "/" + name + ".grammar"; }

void BM_Version(benchmark::State& state) { Run(state, {"--version"}); }
void BM_ShowDfaText(benchmark::State& state) { Run(state, {"show", "dfa", Example("ab-b-star-ab")}); }
void BM_ShowMinDot(benchmark::State& state) {
  Run(state, {"show", "min", Example("ends-in-a-or-b"), "-o", "/tmp/orvex-bench-cli.dot"});
}
void BM_ShowMinPng(benchmark::State& state) {
  Run(state, {"show", "min", Example("ends-in-a-or-b"), "-o", "/tmp/orvex-bench-cli.png"});
}
void BM_ShowMinSvg(benchmark::State& state) {
  Run(state, {"show", "min", Example("ends-in-a-or-b"), "-o", "/tmp/orvex-bench-cli.svg"});
}
void BM_ShowDfaLayeredPng(benchmark::State& state) {
  Run(state, {"show", "dfa", Example("ab-b-star-ab"), "-o", "/tmp/orvex-bench-cli.png", "--layout", "layered"});
}
void BM_RunTwentyStrings(benchmark::State& state) {
  const std::string strings = "/tmp/orvex-bench-cli-strings.txt";
  std::ofstream out(strings);
  for (int i = 0; i < 20; ++i) out << "ab" << std::string(static_cast<std::size_t>(i), 'b') << "ab accept\n";
  out.close();
  Run(state, {"run", Example("ab-b-star-ab"), strings});
}
void BM_Substrings(benchmark::State& state) { Run(state, {"substrings", Example("substrings"), "abababbab"}); }
void BM_CompareTwoFiles(benchmark::State& state) {
  Run(state, {"compare", Example("ends-in-a-or-b"), Example("ab-b-star-ab")});
}
void BM_GrammarOfExpression(benchmark::State& state) { Run(state, {"grammar", "(a+b)*abb(a+b)*"}); }
void BM_Facts(benchmark::State& state) { Run(state, {"facts", Example("fifth-from-last")}); }
// A key against 300 student answers: "the k-th symbol from the end is a (or
// b)" for k = 3 ... 7, written right-linear, some equal to the key.
void BM_CompareKeyWith300Answers(benchmark::State& state) {
  std::vector<std::string> args{"compare", Example("fifth-from-last")};
  for (int i = 0; i < 300; ++i) {
    const int k = 3 + i % 5;
    const char mark = i % 7 == 0 ? 'b' : 'a';
    const std::string name = "/tmp/orvex-bench-cli-answer-" + std::to_string(i) + ".grammar";
    std::ofstream out(name);
    out << "variables: S";
    for (int v = 1; v < k; ++v) out << " " << static_cast<char>('A' + v - 1);
    out << "\nterminals: a b\nstart: S\nS -> aS\nS -> bS\nS -> " << mark << "A\n";
    for (int v = 1; v + 1 < k; ++v) {
      for (const char c : {'a', 'b'}) {
        out << static_cast<char>('A' + v - 1) << " -> " << c << static_cast<char>('A' + v) << "\n";
      }
    }
    for (const char c : {'a', 'b'}) out << static_cast<char>('A' + k - 2) << " -> " << c << "\n";
    args.push_back(name);
  }
  Run(state, args);
}

}  // namespace

BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowDfaText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowMinDot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowMinPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowMinSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowDfaLayeredPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunTwentyStrings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Substrings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareTwoFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrammarOfExpression)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Facts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareKeyWith300Answers)->Unit(benchmark::kMillisecond)->UseRealTime();
