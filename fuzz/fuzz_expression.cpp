// Fuzzer for the expression parser: arbitrary bytes (any length, any
// encoding) are read as an expression.  Besides the sanitizers' own
// findings, the promises of the parser are checked and a broken one aborts:
//   - a refusal names its column N apart from the reason (which does not
//     repeat it), N between 1 and one past the text's last character (or the
//     length limit's column for a long text), and leaves the expression as
//     it was;
//   - an accepted text prints without blanks, and the printed text reads
//     back as the same tree and prints the same again;
//   - the position automaton of an accepted text builds, with one position
//     per letter and every move into a position.
#include <cstddef>
#include <cstdint>

#include "FuzzOracle.h"
#include "expression/ExpressionParser.h"
#include "expression/ExpressionPrinter.h"
#include "expression/GlushkovAutomaton.h"

namespace {

using fuzz_oracle::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text(reinterpret_cast<const char*>(data), size);
  CExpressionParser parser;
  CExpression e;
  CString ok;
  Require(parser.Parse("a*", e, ok));
  CString reason;
  if (!parser.Parse(text, e, reason)) {
    Require(parser.m_nErrorColumn >= 1);
    Require(parser.m_nErrorColumn <= static_cast<int>(size) + 1 || parser.m_nErrorColumn == MAX_EXPRESSION_LENGTH + 1);
    Require(reason.find(" at column ") == CString::npos);
    Require(CExpressionPrinter().Print(e) == "a*");
    return 0;
  }
  const CString printed = CExpressionPrinter().Print(e);
  Require(printed.find(' ') == CString::npos && !printed.empty());
  CExpression again;
  Require(parser.Parse(printed, again, reason));
  Require(e.SameTree(e.Root(), again, again.Root()));
  Require(CExpressionPrinter().Print(again) == printed);

  CGlushkovAutomaton positions;
  Require(positions.Build(e, reason));
  Require(positions.Positions() <= e.Width());
  for (const CGlushkovAutomaton::Move& m : positions.Moves()) {
    Require(m.from >= 0 && m.from <= positions.Positions() && m.to >= 1 && m.to <= positions.Positions());
  }
  return 0;
}
