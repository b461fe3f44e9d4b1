// Fuzzer for the comparison of two languages: the bytes hold two grammars,
// separated by a line "=" (FuzzOracle.h builds each: one production per
// line, its letters as the symbols, the first variable as the start).
// Every string of length 0 to 8 over the united terminals (the first three
// of each side) is asked of both grammars' derivation search, the
// independent reference; the comparison must then
//   - call the pair equivalent exactly when its product finds no differing
//     string, and otherwise give as counterexample the first differing
//     string in shortlex order when one is that short, on the right side;
//   - give inclusion witnesses that are the first strings of each kind, or,
//     beyond length 8, strings the reference puts on the right sides;
//   - agree with each side's own automaton on every string.
// A broken promise aborts; the sanitizers watch memory and undefined
// behaviour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzOracle.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageMinimizer.h"

namespace {

using fuzz_oracle::Require;

constexpr int kLongest = 8;
constexpr int kAlphabet = 3;

// Every string of length 0 .. kLongest over `alphabet`, shortlex.
std::vector<CString> ShortStrings(const CString& alphabet) {
  std::vector<CString> strings{CString()};
  for (std::size_t from = 0; from < strings.size(); ++from) {
    if (static_cast<int>(strings[from].size()) < kLongest) {
      for (char t : alphabet) {
        strings.push_back(strings[from] + t);
      }
    }
  }
  return strings;
}

// The grammar's terminals beyond the first kAlphabet are dropped from its
// productions' reach by removing every production that uses one.
CGrammar Trimmed(CGrammar g) {
  const CString kept(g.m_terminals, std::min(g.GetTerminalCount(), kAlphabet));
  for (int i = g.GetProductionCount(); i-- > 0;) {
    for (char c : g.m_productions[i].m_strRight) {
      if (IsTerminalSymbol(c) && kept.find(c) == CString::npos) {
        g.RemoveProductionAt(i);
        break;
      }
    }
  }
  g.m_nTerminals = static_cast<int>(kept.size());
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<CString> lines = fuzz_oracle::Lines(data, size);
  const auto split = std::find(lines.begin(), lines.end(), CString("="));
  const CGrammar first = Trimmed(fuzz_oracle::GrammarOf({lines.begin(), split}));
  const CGrammar second = Trimmed(fuzz_oracle::GrammarOf(
      split == lines.end() ? std::vector<CString>{} : std::vector<CString>(split + 1, lines.end())));

  CLanguageComparisonResult result;
  CString reason;
  const bool compared = CLanguageComparison::CompareGrammars(first, second, result, reason);
  if (first.GetStart() == EMPTY_SYMBOL || second.GetStart() == EMPTY_SYMBOL) {
    Require(!compared && !reason.empty());
    return 0;
  }
  Require(compared);

  const CString alphabet = CLanguageDfa::UnitedAlphabet(CString(first.m_terminals, first.GetTerminalCount()),
                                                        CString(second.m_terminals, second.GetTerminalCount()));
  fuzz_oracle::CReference inFirst(first);
  fuzz_oracle::CReference inSecond(second);
  CLanguageDfa a;
  CLanguageDfa b;
  Require(CLanguageBuilder::MinimalFromGrammar(first, a, reason));
  Require(CLanguageBuilder::MinimalFromGrammar(second, b, reason));
  CString firstOnly;
  CString secondOnly;
  bool foundFirst = false;
  bool foundSecond = false;
  bool foundAny = false;
  for (const CString& text : ShortStrings(alphabet)) {
    const bool x = inFirst.Derives(first.GetStart(), text);
    const bool y = inSecond.Derives(second.GetStart(), text);
    Require(a.Accepts(text) == x && b.Accepts(text) == y);
    if (x && !y && !foundFirst) {
      foundFirst = true;
      firstOnly = text;
    }
    if (y && !x && !foundSecond) {
      foundSecond = true;
      secondOnly = text;
    }
    if (x != y && !foundAny) {
      foundAny = true;
      // The least differing string: the counterexample, on its side.
      Require(!result.m_bEquivalent && result.m_strCounterexample == text &&
              result.m_nSide == (x ? SIDE_FIRST : SIDE_SECOND));
    }
  }
  if (foundFirst) {
    Require(!result.m_bFirstInSecond && result.m_strFirstOnly == firstOnly);
  } else if (!result.m_bFirstInSecond) {
    const CString& w = result.m_strFirstOnly;
    Require(w.size() > static_cast<std::size_t>(kLongest) && inFirst.Derives(first.GetStart(), w) &&
            !inSecond.Derives(second.GetStart(), w));
  }
  if (foundSecond) {
    Require(!result.m_bSecondInFirst && result.m_strSecondOnly == secondOnly);
  } else if (!result.m_bSecondInFirst) {
    const CString& w = result.m_strSecondOnly;
    Require(w.size() > static_cast<std::size_t>(kLongest) && inSecond.Derives(second.GetStart(), w) &&
            !inFirst.Derives(first.GetStart(), w));
  }
  Require(result.m_bEquivalent == (result.m_bFirstInSecond && result.m_bSecondInFirst));
  // Equivalent languages have one canonical minimal DFA over one alphabet.
  const CLanguageDfa ua = CLanguageMinimizer::Minimize(a.OverAlphabet(alphabet));
  const CLanguageDfa ub = CLanguageMinimizer::Minimize(b.OverAlphabet(alphabet));
  Require(result.m_bEquivalent == (ua.m_final == ub.m_final && ua.m_next == ub.m_next));
  return 0;
}
