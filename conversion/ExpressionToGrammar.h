// From an expression to the right-linear grammar of its minimal DFA, and
// the smallest right-linear grammar of a linear grammar.
#pragma once

#include "expression/Expression.h"
#include "grammar/Grammar.h"

// The grammar of the expression's minimal DFA (conversion/DfaGrammar.h),
// its terminals in the order they first appear in the expression.  False
// with a reason, `grammar` unchanged, when it does not fit a grammar.
bool ExpressionToGrammar(const CExpression& expression, CGrammar& grammar, CString& reason);
// The same for a text, read by CExpressionParser (a refusal names the
// column as a window does).
bool ExpressionToGrammar(const CString& text, CGrammar& grammar, CString& reason);

// The smallest right-linear grammar of the language of `source` (right- or
// left-linear): the grammar of its minimal DFA, with `source`'s terminals in
// its order.
bool SmallestGrammar(const CGrammar& source, CGrammar& grammar, CString& reason);
