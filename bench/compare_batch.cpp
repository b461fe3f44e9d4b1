// The batch a teacher runs: one key grammar compared with 300 small answer
// files (orvex-cli compare key.grammar answers/*.grammar), from the files
// on disk to the 300 verdicts, by the road the command line and Compare
// With take: each operand loaded (read, checked, its language's DFA built
// and minimised once), then compared as it is.  The answers
// are right- and left-linear grammars of five languages near the key's
// ("the third symbol from the end is b" over a and b), some over a larger
// alphabet.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "language/OperandComparison.h"
#include "language/OperandLoader.h"

namespace {

constexpr int kAnswers = 300;

const char* const kKey = "variables: S A B\nterminals: a b\nstart: S\nS -> aS | bS | bA\nA -> aB | bB\nB -> a | b\n";
// Five answers, one of them the key's language written otherwise.
const char* const kKinds[] = {
    "variables: S A B\nterminals: a b\nstart: S\nS -> aS | bS | bA\nA -> aB | bB\nB -> a | b\n",
    "variables: S T A B\nterminals: a b\nstart: S\nT -> Ta | Tb | @\nA -> Tb\nB -> Aa | Ab\nS -> Ba | Bb\n",
    "variables: S A B\nterminals: a b\nstart: S\nS -> aS | bS | aA\nA -> aB | bB\nB -> a | b\n",
    "variables: S A B C\nterminals: a b c\nstart: S\nS -> aS | bS | cS | bA\nA -> aB | bB\nB -> a | b | cC\nC -> @\n",
    "variables: S A\nterminals: a b\nstart: S\nS -> aS | bS | bA\nA -> a | b\n",
};

std::string Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/orvex_bench_batchXXXXXX";
    const std::string made = ::mkdtemp(pattern);
    std::ofstream(made + "/key.grammar") << kKey;
    for (int i = 0; i < kAnswers; ++i) {
      std::ofstream(made + "/answer" + std::to_string(i) + ".grammar") << kKinds[i % 5];
    }
    return made;
  }();
  return folder;
}

void BM_CompareKeyWithAnswers(benchmark::State& state) {
  const std::string folder = Folder();
  const COperandLoader loader;
  int equivalent = 0;
  for (auto _ : state) {
    equivalent = 0;
    std::vector<CInputError> errors;
    COperand key;
    if (!loader.LoadLanguage({EOperandKind::GrammarFile, folder + "/key.grammar"}, key, errors)) {
      state.SkipWithError("the key");
      return;
    }
    for (int i = 0; i < kAnswers; ++i) {
      COperand answer;
      if (!loader.LoadLanguage({EOperandKind::GrammarFile, folder + "/answer" + std::to_string(i) + ".grammar"}, answer,
                               errors)) {
        state.SkipWithError("an answer");
        return;
      }
      equivalent += CompareMinimalLanguages(key.m_dfa, answer.m_dfa).m_bEquivalent;
    }
    benchmark::DoNotOptimize(equivalent);
  }
  if (equivalent != 2 * kAnswers / 5) state.SkipWithError("unexpected answers");
}
BENCHMARK(BM_CompareKeyWithAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
