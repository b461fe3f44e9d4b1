// From a linear grammar to a regular expression by state elimination.
#pragma once

#include "expression/Expression.h"
#include "grammar/Grammar.h"

// Expressions wider than this many letters are refused.
constexpr long long MAX_EXPRESSION_WIDTH = 100000;

// An expression of the language of `grammar` (right- or left-linear); the
// empty language gives ∅.  False with a reason, `expression` unchanged,
// when the grammar has no start variable or the expression would be wider
// than MAX_EXPRESSION_WIDTH letters.
bool GrammarToExpression(const CGrammar& grammar, CExpression& expression, CString& reason);
