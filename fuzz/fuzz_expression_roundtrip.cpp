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
// grammar's own derivation search must agree on those up to length 4.  The printed expression must also read back.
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

// Every string over `letters` up to length 8, or shorter when there would
// be more than 10,000.
std::vector<CString> Strings(const CString& letters) {
  std::vector<CString> strings{""};
  const std::size_t k = letters.size();
  int longest = 0;
  for (std::size_t count = 1, layer = 1; longest < 8 && k > 0; ++longest) {
    layer *= k;
    if (count + layer > 10000) {
      break;
    }
    count += layer;
  }
  for (std::size_t from = 0; from < strings.size(); ++from) {
    if (static_cast<int>(strings[from].size()) == longest) {
      continue;
    }
    for (const char c : letters) {
      strings.push_back(strings[from] + c);
    }
  }
  return strings;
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
  for (const CString& s : Strings(original.m_alphabet)) {
    const bool expected = original.Accepts(s);
    Require(a.Accepts(s) == expected);
    Require(b.Accepts(s) == expected);
    Require(c.Accepts(s) == expected);
    // The derivation search is slow; it judges the short strings.
    if (converted && s.size() <= 4) {
      int depth = 0;
      std::vector<int> path;
      Require(left.Derives(s, depth, path) == expected);
    }
  }
  return 0;
}
