// Assembling a converted grammar through the grammar's own checks.
//
// Conversions could write a CGrammar's fields directly, but a grammar made
// that way might hold what no dialog or file could have put there.  Going
// through the same operations as typed productions gives the result the
// same guarantees: every right side passes the syntax checks, and the
// linearity is fixed by the first production that decides it.
#include "conversion/AssembleGrammar.h"

#include <utility>

bool AssembleGrammar(const CString& variables, const CString& terminals, char start,
                     const std::vector<CString>& productions, CGrammar& grammar, CString& reason) {
  CGrammar made;
  for (const char v : variables) {
    if (!made.AddVariable(v)) {
      reason = "'" + CString(1, v) + "' cannot be a variable.";
      return false;
    }
  }
  for (const char t : terminals) {
    if (!made.AddTerminal(t)) {
      reason = "'" + CString(1, t) + "' cannot be a terminal.";
      return false;
    }
  }
  if (!made.SetStart(start)) {
    reason = "'" + CString(1, start) + "' is not a variable of the grammar.";
    return false;
  }
  for (const CString& text : productions) {
    if (!made.AddProduction(text, reason)) {
      reason = text + ": " + reason;
      return false;
    }
  }
  grammar = made;  // CGrammar copies its records (it has no move)
  return true;
}
