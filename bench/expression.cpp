// Speed and peak memory of the expression conversions on their worst
// inputs: 1000-character expressions to their minimal DFA (a star over a
// long union, whose position automaton has ~n² moves; stars nested as deep
// as 1000 characters allow; a long concatenation whose DFA is a chain of
// hundreds of states; "the k-th letter from the end is a" near the DFA
// limit; seeded random expressions), the parser alone, and grammars of up
// to 26 variables to expressions by state elimination.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/ExpressionToGrammar.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionParser.h"
#include "language/LanguageBuilder.h"
#include "support/PeakMemory.h"

namespace {

// A star over one union of 499 letters (26 distinct, each repeated): 999
// characters.  Letter by letter it would be 499 positions and 249,001 follow
// pairs; as a union of letters it is one position labelled by 26.
std::string StarOverLongUnion() {
  std::string text = "(";
  for (int i = 0; i < 499; ++i) {
    text += std::string(i > 0 ? "+" : "") + static_cast<char>('a' + i % 26);
  }
  return text + ")*";
}

// ((((a*b)*c)*d)* ... nested as deep as 1000 characters allow.
std::string NestedStars() {
  std::string text = "a*";
  for (int i = 1; text.size() + 4 <= 1000; ++i) {
    text = "(" + text + static_cast<char>('a' + i % 26) + ")*";
  }
  return text;
}

// (a+b) 200 times: a DFA chain of 201 states.
std::string LongConcatenation() {
  std::string text;
  for (int i = 0; i < 200; ++i) {
    text += "(a+b)";
  }
  return text;
}

// (a+b)*a(a+b)^8 repeated in a union up to 1000 characters: 512 DFA
// states, 27 positions reachable at once.
std::string KthFromEnd() {
  std::string one = "(a+b)*a";
  for (int i = 0; i < 8; ++i) {
    one += "(a+b)";
  }
  std::string text = one;
  while (text.size() + one.size() + 1 <= 1000) {
    text += "+" + one;
  }
  return text;
}

// A seeded random expression of exactly 1000 characters over a-d.
std::string RandomExpression(unsigned seed) {
  std::mt19937 random(seed);
  std::string text;
  int open = 0;
  bool operand = false;
  while (text.size() + static_cast<std::size_t>(open) < 996) {
    const int pick = static_cast<int>(random() % 10);
    if (!operand || pick < 4) {
      if (pick == 0 && open < 50) {
        text += '(';
        ++open;
        operand = false;
        continue;
      }
      text += static_cast<char>('a' + random() % 4);
      operand = true;
    } else if (pick < 6) {
      text += '*';
    } else if (pick < 8) {
      text += '+';
      operand = false;
    } else if (open > 0) {
      text += ')';
      --open;
    }
  }
  if (!operand) {
    text += 'a';
  }
  text += std::string(static_cast<std::size_t>(open), ')');
  while (text.size() < 1000) {
    text = "(" + text.substr(0, text.size()) + ")";
    if (text.size() > 1000) {
      text = text.substr(1, text.size() - 2);
      text += std::string(1000 - text.size(), ' ');
    }
  }
  return text;
}

const std::vector<std::string>& Family() {
  static const std::vector<std::string> family = {StarOverLongUnion(), NestedStars(),       LongConcatenation(),
                                                  KthFromEnd(),        RandomExpression(1), RandomExpression(2)};
  return family;
}

const char* const kFamilyNames[] = {"star_over_union", "nested_stars", "long_concatenation",
                                    "kth_from_end",    "random_1",     "random_2"};

// range(0): the family member.  Parse, position automaton, subsets,
// refinement: the text to its minimal DFA.
void BM_ExpressionToMinimalDfa(benchmark::State& state) {
  const std::string& text = Family()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kFamilyNames[state.range(0)]);
  for (auto _ : state) {
    CExpression e;
    CString reason;
    if (!CExpressionParser().Parse(text, e, reason)) {
      throw std::runtime_error(reason);
    }
    CLanguageDfa dfa;
    if (!CLanguageBuilder::MinimalFromExpression(e, dfa, reason)) {
      throw std::runtime_error(reason);
    }
    benchmark::DoNotOptimize(dfa.m_nStates);
    state.counters["characters"] = static_cast<double>(text.size());
    state.counters["minimal_states"] = dfa.m_nStates;  // complete: a dead state counts
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_ExpressionToMinimalDfa)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = Family()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kFamilyNames[state.range(0)]);
  for (auto _ : state) {
    CExpression e;
    CString reason;
    benchmark::DoNotOptimize(CExpressionParser().Parse(text, e, reason));
  }
}
BENCHMARK(BM_ParseOnly)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Grammars for state elimination, built through AddProduction.
CGrammar GrammarOf(const std::string& expression) {
  CGrammar g;
  CString reason;
  if (!ExpressionToGrammar(CString(expression), g, reason)) {
    throw std::runtime_error(reason);
  }
  return g;
}

// 26 variables, i -a-> i+1 and i -b-> 2i (mod 26), final at 0: every
// variable has two ways out and most two ways in, the hardest shape for
// elimination that a grammar can hold.
CGrammar DenseTwentySix() {
  const std::string names = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  CGrammar g;
  CString reason;
  for (char v : names) g.AddVariable(v);
  g.AddTerminal('a');
  g.AddTerminal('b');
  g.SetStart('S');
  for (int i = 0; i < 26; ++i) {
    const std::string left(1, names[static_cast<std::size_t>(i)]);
    g.AddProduction(left + "->a" + names[static_cast<std::size_t>((i + 1) % 26)], reason);
    g.AddProduction(left + "->b" + names[static_cast<std::size_t>(2 * i % 26)], reason);
  }
  g.AddProduction("S->@", reason);
  return g;
}

// The grammars of the two benchmarks below, by range(0): 0 (a+b)*a(a+b)^3
// (16 variables), 1 the 25-variable chain of (a+b)^24, 2 the 26-variable
// dense automaton above, 3 the textbook (a+b)*abb.  Labels the run with
// the grammar's name.
const CGrammar& ConversionGrammar(benchmark::State& state) {
  static const std::vector<CGrammar> grammars = {
      GrammarOf("(a+b)*a(a+b)(a+b)(a+b)"),
      GrammarOf("(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)(a+b)("
                "a+b)(a+b)(a+b)(a+b)"),
      DenseTwentySix(), GrammarOf("(a+b)*abb")};
  static const char* const names[] = {"kth_from_end_16", "chain_25", "dense_26", "textbook_4"};
  state.SetLabel(names[state.range(0)]);
  return grammars[static_cast<std::size_t>(state.range(0))];
}

// Grammar > Show Expression on the grammars of ConversionGrammar.
void BM_GrammarToExpression(benchmark::State& state) {
  const CGrammar& g = ConversionGrammar(state);
  for (auto _ : state) {
    CExpression e;
    CString reason;
    const bool ok = GrammarToExpression(g, e, reason);
    benchmark::DoNotOptimize(ok);
    state.counters["variables"] = g.GetVariableCount();
    state.counters["width"] = ok ? static_cast<double>(e.Width()) : -1.0;
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_GrammarToExpression)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Grammar > Reduce Grammar (convert --to smallest) on the grammars of
// ConversionGrammar.
void BM_SmallestGrammar(benchmark::State& state) {
  const CGrammar& g = ConversionGrammar(state);
  for (auto _ : state) {
    CGrammar result;
    CString reason;
    const bool ok = SmallestGrammar(g, result, reason);
    benchmark::DoNotOptimize(ok);
    state.counters["variables"] = ok ? result.GetVariableCount() : -1;
  }
}
BENCHMARK(BM_SmallestGrammar)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
