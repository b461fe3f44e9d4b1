// Fuzzer for grammar files: arbitrary bytes through ReadGrammarText.
//
// Besides the sanitizers' own findings, the reader's promises are checked
// and a broken one aborts:
//   - a refused text leaves the grammar and header exactly as they were and
//     gives at least one error, each with a line inside the text;
//   - an accepted text gives no error and a grammar that Orvex can hold
//     (at most 100 productions, a start variable among the variables);
//   - writing an accepted grammar and reading it back gives the same
//     grammar and header, and writing that again the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "grammar/GrammarFile.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

CGrammar Sentinel() {
  CGrammar g;
  g.AddVariable('Q');
  g.SetStart('Q');
  CString reason;
  g.AddProduction("Q->@", reason);
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CGrammar grammar = Sentinel();
  CString header = "sentinel";
  std::vector<CGrammarFileError> errors;
  if (!ReadGrammarText(text, grammar, header, errors)) {
    Require(!errors.empty());
    Require(SameGrammar(grammar, Sentinel()) && header == "sentinel");
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const CGrammarFileError& e : errors) Require(e.m_nLine >= 0 && e.m_nLine <= lines);
    DescribeGrammarFileErrors(errors);
    return 0;
  }
  Require(errors.empty());
  Require(grammar.GetProductionCount() >= 1 && grammar.GetProductionCount() <= MAX_PRODUCTIONS);
  bool startIsVariable = false;
  for (int i = 0; i < grammar.GetVariableCount(); ++i) startIsVariable |= grammar.GetVariable(i) == grammar.GetStart();
  Require(startIsVariable);
  const std::string written = WriteGrammarText(grammar, header);
  CGrammar again;
  CString againHeader;
  Require(ReadGrammarText(written, again, againHeader, errors));
  Require(SameGrammar(grammar, again) && againHeader == header);
  Require(WriteGrammarText(again, againHeader) == written);
  return 0;
}
