// Reads a regular expression in the textbooks' notation.
#pragma once

#include "base/InputError.h"
#include "expression/Expression.h"
#include "grammar/Types.h"

// Expressions longer than this many characters are refused.
constexpr int MAX_EXPRESSION_LENGTH = 1000;

class CExpressionParser {
 public:
  // The longest text accepted, in characters (code points).  Tests raise it
  // to show that depth alone never breaks anything.
  int m_nMaxLength = MAX_EXPRESSION_LENGTH;
  // After a refusal: the column (1-based, in characters) the reason names.
  int m_nErrorColumn = 0;

  // Reads `text` (UTF-8).  On success `expression` is replaced by the tree
  // and true is returned; otherwise false, `reason` says what was expected
  // ("expected a symbol or '(' after '+"), m_nErrorColumn where (the reason
  // does not repeat it), and `expression` is left as it was.
  bool Parse(const CString& text, CExpression& expression, CString& reason);
  // The same, with the refusal as an error record of source "expression"
  // (no line, the column of the reason).
  bool Parse(const CString& text, CExpression& expression, CInputError& error);

 private:
  bool m_bErrorPlaced = false;  // the refusal names a column (not the length)
};
