// Fuzzer for the round trip expression -> grammar -> expression -> grammar.
// The input is read as an expression; texts the parser refuses, and those
// whose grammar cannot be held, are skipped (the refusal must come with a
// reason and leave the grammar alone).  Otherwise the first grammar, the
// expression read back from it by state elimination, the second grammar,
// and the left-linear conversion of the first must all have the
// expression's language: the minimal DFA of each grammar and of the
// original expression must accept the same strings, every string up to
// length 8 over the expression's letters (up to the length at which there
// are 10,000 strings, for four letters or more), and the left-linear
// grammar's own derivation search must agree on those up to length 4 (up
// to 100 strings).  The
// printed expression must also read back.  The strings are walked as a tree,
// each DFA's state carried down it, so a run costs a few table reads per
// string rather than a string built and read from the start each time.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzOracle.h"
#include "conversion/ExpressionToGrammar.h"
#include "conversion/LinearityConversion.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionParser.h"
#include "expression/ExpressionPrinter.h"
#include "language/LanguageBuilder.h"

namespace {

using fuzz_oracle::Require;

// The longest length, at most `most`, whose strings over k letters, all
// lengths up to it together, number at most `budget`.
std::size_t LengthWithin(std::size_t k, std::size_t most, std::size_t budget) {
  std::size_t length = 0;
  for (std::size_t count = 1, layer = 1; length < most && k > 0; ++length) {
    layer *= k;
    if (count + layer > budget) {
      break;
    }
    count += layer;
  }
  return length;
}

// Every string is compared up to length 8 (10,000 strings at most); the
// left-linear grammar's derivation search, which is set up afresh for each
// string, judges them up to length 4 (100 strings at most).
std::size_t LongestLength(std::size_t k) { return LengthWithin(k, 8, 10000); }
std::size_t DerivedLength(std::size_t k) { return LengthWithin(k, 4, 100); }

// A DFA read over another alphabet: per letter of that alphabet, its
// symbol index, or -1 when the DFA does not know the letter (no string
// holding it is accepted).
struct Reader {
  const CLanguageDfa* dfa;
  std::vector<int> symbol;
};

Reader ReaderOver(const CLanguageDfa& dfa, const CString& letters) {
  Reader reader{&dfa, {}};
  for (const char c : letters) {
    reader.symbol.push_back(dfa.SymbolIndex(c));
  }
  return reader;
}

constexpr int kDead = -1;  // a reader's state after a letter it does not know
constexpr std::size_t kMaxReaders = 4;

#if defined(__clang__)
#define ORACLE_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define ORACLE_UNTRACED
#endif

// The walk is the oracle, not code under test: it is left out of the
// coverage the fuzzer follows, where its ten thousand comparisons a run
// would cost more than the conversions themselves.
//
// Walks the tree of every string over `letters` up to LongestLength, depth
// first, carrying each reader's state; at every string all readers must
// agree with the first.  The strings of each length up to `derived` are
// also handed to `judge` (spelled out) with the first reader's verdict.
// Nothing is allocated inside the walk.
template <typename Judge>
ORACLE_UNTRACED void RequireSameStrings(const CString& letters, const std::vector<Reader>& readers, std::size_t derived,
                                        Judge judge) {
  constexpr std::size_t kDeepest = 8;
  const std::size_t n = readers.size();
  Require(n >= 1 && n <= kMaxReaders);
  const std::size_t longest = LongestLength(letters.size());
  Require(longest <= kDeepest);
  // Per depth d (the string's length): its letters so far, each reader's
  // state after them, and the index of the letter tried next below it.
  char text[kDeepest + 1] = {};
  int state[kDeepest + 1][kMaxReaders] = {};
  std::size_t next[kDeepest + 1] = {};
  for (std::size_t i = 0; i < n; ++i) {
    state[0][i] = readers[i].dfa->m_start;
  }
  std::size_t depth = 0;
  bool fresh = true;  // the string at `depth` has not been judged yet
  for (;;) {
    if (fresh) {
      const int* here = state[depth];
      auto accepts = [&](std::size_t i) { return here[i] != kDead && readers[i].dfa->IsFinal(here[i]); };
      const bool expected = accepts(0);
      for (std::size_t i = 1; i < n; ++i) {
        Require(accepts(i) == expected);
      }
      if (depth <= derived) {
        judge(CString(text, depth), expected);
      }
      next[depth] = 0;
      fresh = false;
    }
    // Invariant: state[d] is every reader's state after text[0 .. d).
    if (depth == longest || next[depth] == letters.size()) {
      if (depth == 0) {
        break;
      }
      --depth;
      continue;
    }
    const std::size_t l = next[depth]++;
    text[depth] = letters[l];
    for (std::size_t i = 0; i < n; ++i) {
      const int from = state[depth][i];
      const int c = readers[i].symbol[l];
      state[depth + 1][i] = from == kDead || c < 0 ? kDead : readers[i].dfa->Next(from, c);
    }
    ++depth;
    fresh = true;
  }
}

// The grammar's minimal DFA by the language layer's own road (the NFA
// construction of each linearity), not by the conversions' graph.
CLanguageDfa DfaOf(const CGrammar& g) {
  CLanguageDfa dfa;
  CString reason;
  Require(CLanguageBuilder::MinimalFromGrammar(g, dfa, reason));
  return dfa;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 200) {
    return 0;  // long texts are the parser fuzzer's business
  }
  const CString text(reinterpret_cast<const char*>(data), size);
  CExpression e;
  CString reason;
  if (!CExpressionParser().Parse(text, e, reason)) {
    return 0;
  }
  CGrammar first;
  if (!ExpressionToGrammar(e, first, reason)) {
    Require(!reason.empty() && first.GetProductionCount() == 0);
    return 0;
  }
  CLanguageDfa original;
  Require(CLanguageBuilder::MinimalFromExpression(e, original, reason));

  CExpression back;
  if (!GrammarToExpression(first, back, reason)) {
    Require(!reason.empty());
    return 0;
  }
  const CString printed = CExpressionPrinter().Print(back);
  CExpression reread;
  Require(CExpressionParser().Parse(printed, reread, reason) || printed.size() > MAX_EXPRESSION_LENGTH);
  CGrammar second;
  if (!ExpressionToGrammar(back, second, reason)) {
    Require(!reason.empty());
    return 0;
  }
  CGrammar left;
  const bool converted = ConvertToLeftLinear(first, left, reason);
  const CLanguageDfa a = DfaOf(first);
  const CLanguageDfa b = DfaOf(second);
  const CLanguageDfa c = converted ? DfaOf(left) : a;
  const CString& letters = original.m_alphabet;
  std::vector<Reader> readers{ReaderOver(original, letters), ReaderOver(a, letters), ReaderOver(b, letters)};
  if (converted) {
    readers.push_back(ReaderOver(c, letters));
  }
  // The derivation search is slow; it judges the short strings.
  RequireSameStrings(letters, readers, converted ? DerivedLength(letters.size()) : 0,
                     [&](const CString& s, bool expected) {
                       if (converted) {
                         int depth = 0;
                         std::vector<int> path;
                         Require(left.Derives(s, depth, path) == expected);
                       }
                     });
  return 0;
}
