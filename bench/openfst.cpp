// Orvex against OpenFst (Debian's libfst-dev, linked here and nowhere in the
// program), side by side in one process, CPU time:
//   - expression -> minimal DFA: Orvex's position automaton, subset
//     construction and minimisation; OpenFst's Thompson-style union,
//     concatenation and closure, then RmEpsilon, Determinize, Minimize;
//   - equivalence of two minimal DFAs of 1,000, 4,096 and 131,072 states
//     (a DFA against a renumbered copy, and against the copy with one final
//     flag flipped): Orvex's CompareMinimal against OpenFst's Equivalent;
//   - (a+b)*a(a+b)^k against an equal expression, (a*b)*a*a(a+b)^k, and a
//     different one, (a+b)*b(a+b)^k, for k = 9 ... 48, from the expressions
//     to the answer (Orvex alone: OpenFst's Equivalent needs the DFAs,
//     2^(k+1) states);
//   - counts by length 0 ... 100 on a 1,000-state DFA, against the plain
//     dynamic program in 128-bit integers.
#include <benchmark/benchmark.h>
#include <fst/fstlib.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "expression/ExpressionParser.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageFacts.h"
#include "support/PeakMemory.h"

namespace {

CExpression Parse(const std::string& text) {
  CExpressionParser parser;
  CExpression expression;
  CString reason;
  if (!parser.Parse(text, expression, reason)) {
    throw std::runtime_error(reason);
  }
  return expression;
}

std::string Power(const std::string& factor, int k) {
  std::string text;
  for (int i = 0; i < k; ++i) {
    text += factor;
  }
  return text;
}

// The expression families for expression -> minimal DFA.
std::string Family(int which) {
  switch (which) {
    case 0: return "(a+b)*a" + Power("(a+b)", 9);   // 1,024 states
    case 1: return "(a+b)*a" + Power("(a+b)", 12);  // 8,192 states
    case 2: {
      std::string text = "(";  // a star over a long union
      for (int i = 0; i < 199; ++i) {
        text += std::string(i > 0 ? "+" : "") + static_cast<char>('a' + i % 26);
      }
      return text + ")*abc";
    }
    default: {
      std::mt19937 random(7);  // a seeded random expression of ~200 letters
      std::string text;
      for (int i = 0; i < 40; ++i) {
        text += "(" + std::string(1, static_cast<char>('a' + random() % 3)) + "+" +
                std::string(1, static_cast<char>('a' + random() % 3)) + ")" + (random() % 3 == 0 ? "*" : "");
        if (random() % 5 == 0) {
          text = "(" + text + ")*";
        }
      }
      return text;
    }
  }
}

using Fst = fst::StdVectorFst;
using Arc = fst::StdArc;

// OpenFst's automaton of an expression, node by node (operands first).
Fst ToFst(const CExpression& expression) {
  std::vector<Fst> made(static_cast<std::size_t>(expression.Size()));
  for (int id = 0; id < expression.Size(); ++id) {
    const CExpression::Node& node = expression.At(id);
    Fst& f = made[static_cast<std::size_t>(id)];
    switch (node.kind) {
      case EExpressionKind::EmptySet: f.SetStart(f.AddState()); break;
      case EExpressionKind::EmptyString:
        f.SetStart(f.AddState());
        f.SetFinal(0, Arc::Weight::One());
        break;
      case EExpressionKind::Symbol:
        f.SetStart(f.AddState());
        f.AddState();
        f.AddArc(0, Arc(node.symbol - 'a' + 1, node.symbol - 'a' + 1, Arc::Weight::One(), 1));
        f.SetFinal(1, Arc::Weight::One());
        break;
      case EExpressionKind::Union:
      case EExpressionKind::Concat:
        f = made[static_cast<std::size_t>(expression.Operand(id, 0))];
        for (int k = 1; k < node.count; ++k) {
          const Fst& other = made[static_cast<std::size_t>(expression.Operand(id, k))];
          if (node.kind == EExpressionKind::Union) {
            fst::Union(&f, other);
          } else {
            fst::Concat(&f, other);
          }
        }
        break;
      case EExpressionKind::Star:
        f = made[static_cast<std::size_t>(expression.Operand(id, 0))];
        fst::Closure(&f, fst::CLOSURE_STAR);
        break;
    }
  }
  return made[static_cast<std::size_t>(expression.Root())];
}

Fst MinimalFst(const CExpression& expression) {
  Fst nfa = ToFst(expression);
  fst::RmEpsilon(&nfa);
  Fst dfa;
  fst::Determinize(nfa, &dfa);
  fst::Minimize(&dfa);
  return dfa;
}

void BM_ExpressionToMinimalDfa_Orvex(benchmark::State& state) {
  const CExpression expression = Parse(Family(static_cast<int>(state.range(0))));
  CLanguageDfa dfa;
  for (auto _ : state) {
    CString reason;
    if (!CLanguageBuilder::MinimalFromExpression(expression, dfa, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
  }
  state.counters["states"] = dfa.m_nStates;
}
BENCHMARK(BM_ExpressionToMinimalDfa_Orvex)->ArgName("family")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ExpressionToMinimalDfa_OpenFst(benchmark::State& state) {
  const CExpression expression = Parse(Family(static_cast<int>(state.range(0))));
  int states = 0;
  for (auto _ : state) {
    states = MinimalFst(expression).NumStates();
  }
  state.counters["states"] = states;
}
BENCHMARK(BM_ExpressionToMinimalDfa_OpenFst)->ArgName("family")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A minimal DFA of about `states` states: the number of a's modulo 1000
// (1,000 states), or the k-th letter from the end (2^k states).
CLanguageDfa MinimalDfa(int states) {
  if (states == 1000) {
    CLanguageDfa dfa;
    dfa.m_alphabet = "ab";
    dfa.m_nStates = 1000;
    dfa.m_final.assign(1000, 0);
    dfa.m_final[0] = 1;
    for (int p = 0; p < 1000; ++p) {
      dfa.m_next.push_back((p + 1) % 1000);
      dfa.m_next.push_back(p);
    }
    return dfa;
  }
  int k = 0;
  while ((1 << k) < states) {
    ++k;
  }
  CLanguageDfa dfa;
  CString reason;
  if (!CLanguageBuilder::MinimalFromExpression(Parse("(a+b)*a" + Power("(a+b)", k - 1)), dfa, reason)) {
    throw std::runtime_error(reason);
  }
  return dfa;
}

// The same DFA with its states renumbered at random (the start kept first
// nowhere in particular), and with one final flag flipped when `differ`.
CLanguageDfa Renumbered(const CLanguageDfa& dfa, bool differ) {
  std::vector<int> order(static_cast<std::size_t>(dfa.m_nStates));
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(11));
  CLanguageDfa copy = dfa;
  const int k = dfa.Symbols();
  for (int p = 0; p < dfa.m_nStates; ++p) {
    const int to = order[static_cast<std::size_t>(p)];
    copy.m_final[static_cast<std::size_t>(to)] = dfa.m_final[static_cast<std::size_t>(p)];
    for (int c = 0; c < k; ++c) {
      copy.m_next[static_cast<std::size_t>(to) * k + c] = order[static_cast<std::size_t>(dfa.Next(p, c))];
    }
  }
  copy.m_start = order[static_cast<std::size_t>(dfa.m_start)];
  if (differ) {
    const std::size_t flip = static_cast<std::size_t>(order[static_cast<std::size_t>(dfa.m_nStates / 2)]);
    copy.m_final[flip] = copy.m_final[flip] != 0 ? 0 : 1;
  }
  return copy;
}

Fst DfaToFst(const CLanguageDfa& dfa) {
  Fst f;
  for (int p = 0; p < dfa.m_nStates; ++p) {
    f.AddState();
  }
  f.SetStart(dfa.m_start);
  for (int p = 0; p < dfa.m_nStates; ++p) {
    if (dfa.IsFinal(p)) {
      f.SetFinal(p, Arc::Weight::One());
    }
    for (int c = 0; c < dfa.Symbols(); ++c) {
      f.AddArc(p, Arc(c + 1, c + 1, Arc::Weight::One(), dfa.Next(p, c)));
    }
  }
  return f;
}

void BM_DfaEquivalence_Orvex(benchmark::State& state) {
  const CLanguageDfa first = MinimalDfa(static_cast<int>(state.range(0)));
  const CLanguageDfa second = Renumbered(first, state.range(1) != 0);
  bool equivalent = false;
  for (auto _ : state) {
    equivalent = CLanguageComparison::CompareMinimal(first, second).m_bEquivalent;
  }
  if (equivalent != (state.range(1) == 0)) {
    state.SkipWithError("wrong answer");
  }
  state.counters["states"] = first.m_nStates;
  ReportPeakMemory(state);
}
BENCHMARK(BM_DfaEquivalence_Orvex)
    ->ArgNames({"states", "differ"})
    ->ArgsProduct({{1000, 4096, 131072}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_DfaEquivalence_OpenFst(benchmark::State& state) {
  const CLanguageDfa first = MinimalDfa(static_cast<int>(state.range(0)));
  const Fst a = DfaToFst(first);
  const Fst b = DfaToFst(Renumbered(first, state.range(1) != 0));
  bool equivalent = false;
  for (auto _ : state) {
    equivalent = fst::Equivalent(a, b);
  }
  if (equivalent != (state.range(1) == 0)) {
    state.SkipWithError("wrong answer");
  }
  state.counters["states"] = first.m_nStates;
  ReportPeakMemory(state);
}
BENCHMARK(BM_DfaEquivalence_OpenFst)
    ->ArgNames({"states", "differ"})
    ->ArgsProduct({{1000, 4096, 131072}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// (a+b)*a(a+b)^k against (a*b)*a*a(a+b)^k (equal) or (a+b)*b(a+b)^k.
void BM_KthFromEndExpressions(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  const bool differ = state.range(1) != 0;
  const CExpression first = Parse("(a+b)*a" + Power("(a+b)", k));
  const CExpression second = Parse((differ ? "(a+b)*b" : "(a*b)*a*a") + Power("(a+b)", k));
  CLanguageComparisonResult result;
  for (auto _ : state) {
    CString reason;
    if (!CLanguageComparison::CompareExpressions(first, second, result, reason)) {
      state.SkipWithError(reason.c_str());
      return;
    }
  }
  if (result.m_bEquivalent == differ ||
      (differ && result.m_strCounterexample != std::string(static_cast<std::size_t>(k) + 1, 'a'))) {
    state.SkipWithError("wrong answer");
  }
  state.counters["counterexample_length"] = static_cast<double>(result.m_strCounterexample.size());
}
BENCHMARK(BM_KthFromEndExpressions)
    ->ArgNames({"k", "differ"})
    ->ArgsProduct({{9, 12, 16, 24, 32, 48}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A random complete DFA of 1,000 states over {a, b}, every fifth state final.
CLanguageDfa RandomDfa() {
  std::mt19937 random(5);
  CLanguageDfa dfa;
  dfa.m_alphabet = "ab";
  dfa.m_nStates = 1000;
  for (int p = 0; p < 1000; ++p) {
    dfa.m_final.push_back(p % 5 == 0 ? 1 : 0);
    dfa.m_next.push_back(static_cast<int>(random() % 1000));
    dfa.m_next.push_back(static_cast<int>(random() % 1000));
  }
  return dfa;
}

constexpr int kLongest = 100;

void BM_CountsByLength_Orvex(benchmark::State& state) {
  const CLanguageFacts facts(RandomDfa());
  for (auto _ : state) {
    benchmark::DoNotOptimize(facts.CountsByLength(kLongest).data());
  }
}
BENCHMARK(BM_CountsByLength_Orvex)->Unit(benchmark::kMillisecond);

void BM_CountsByLength_Plain128(benchmark::State& state) {
  const CLanguageDfa dfa = RandomDfa();
  using Count = unsigned __int128;
  std::vector<Count> counts;
  std::vector<Count> current(1000);
  std::vector<Count> next(1000);
  for (auto _ : state) {
    counts.clear();
    std::fill(current.begin(), current.end(), 0);
    current[static_cast<std::size_t>(dfa.m_start)] = 1;
    for (int length = 0;; ++length) {
      Count total = 0;
      for (int q = 0; q < 1000; ++q) {
        total += dfa.IsFinal(q) ? current[static_cast<std::size_t>(q)] : 0;
      }
      counts.push_back(total);
      if (length == kLongest) {
        break;
      }
      std::fill(next.begin(), next.end(), 0);
      for (int p = 0; p < 1000; ++p) {
        next[static_cast<std::size_t>(dfa.Next(p, 0))] += current[static_cast<std::size_t>(p)];
        next[static_cast<std::size_t>(dfa.Next(p, 1))] += current[static_cast<std::size_t>(p)];
      }
      current.swap(next);
    }
    benchmark::DoNotOptimize(counts.data());
  }
}
BENCHMARK(BM_CountsByLength_Plain128)->Unit(benchmark::kMillisecond);

}  // namespace
