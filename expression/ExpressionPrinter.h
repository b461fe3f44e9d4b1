// Writes an expression in the textbooks' notation.
#pragma once

#include "expression/Expression.h"
#include "grammar/Types.h"

class CExpressionPrinter {
 public:
  // The character written for union: '+' (the default) or '|'.
  char m_chUnion = '+';

  // The tree below `id` (the root when -1) with no blanks and as few
  // parentheses as precedence allows; the empty string is "@", the empty
  // language "∅" (UTF-8).  A shared subtree is written at each occurrence.
  CString Print(const CExpression& expression, int id = -1) const;
};
