// From an expression to a right-linear grammar, and the smallest
// right-linear grammar found for a linear grammar.
#pragma once

#include "expression/Expression.h"
#include "grammar/Grammar.h"

// The grammar of the expression's minimal DFA (conversion/DfaGrammar.h),
// its terminals in the order they first appear in the expression.  When
// that does not fit a grammar (or the DFA is too large to build), the
// smallest grammar the reductions find (conversion/LetterNfa.h) instead.
// False with a reason naming both sizes, `grammar` unchanged, when neither
// fits.
bool ExpressionToGrammar(const CExpression& expression, CGrammar& grammar, CString& reason);
// The same for a text, read by CExpressionParser (a refusal names the
// column as a window does).
bool ExpressionToGrammar(const CString& text, CGrammar& grammar, CString& reason);

// The smallest right-linear grammar found for the language of `source`
// (right- or left-linear): the fewest variables, then the fewest
// productions, among `source` itself (trimmed), the grammar of its minimal
// DFA and the reduced nondeterministic automata of conversion/LetterNfa.h.
// Never larger than a right-linear `source`; `source` itself when nothing
// smaller is found.  The grammar's terminals are `source`'s, in its order.
bool SmallestGrammar(const CGrammar& source, CGrammar& grammar, CString& reason);
