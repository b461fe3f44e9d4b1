// Expression to grammar, and the smallest grammar: both are the grammar of
// a minimal DFA (MinimalDfa.h, DfaGrammar.h); only the road to the DFA
// differs.  A right-linear grammar read off a DFA has one variable per
// state and, for each, one production per transition and one for
// finality; the minimal DFA has the fewest states of all DFAs of the
// language, which is what "smallest" means here (a nondeterministic
// grammar can be smaller still, but no method finds that one cheaply).
#include "conversion/ExpressionToGrammar.h"

#include "conversion/DfaGrammar.h"
#include "conversion/MinimalDfa.h"
#include "expression/ExpressionParser.h"
#include "expression/GlushkovAutomaton.h"

bool ExpressionToGrammar(const CExpression& expression, CGrammar& grammar, CString& reason) {
  CMinimalDfa dfa;
  if (!CMinimalDfa::FromExpression(expression, dfa, reason)) {
    return false;
  }
  // The DFA's alphabet is the expression's letters in order of first
  // appearance: exactly the terminals to declare.
  return GrammarOfDfa(dfa, dfa.m_strSymbols, grammar, reason);
}

bool ExpressionToGrammar(const CString& text, CGrammar& grammar, CString& reason) {
  CExpression expression;
  CExpressionParser parser;
  if (!parser.Parse(text, expression, reason)) {
    return false;
  }
  return ExpressionToGrammar(expression, grammar, reason);
}

bool SmallestGrammar(const CGrammar& source, CGrammar& grammar, CString& reason) {
  CMinimalDfa dfa;
  if (!CMinimalDfa::FromGrammar(source, dfa, reason)) {
    return false;
  }
  return GrammarOfDfa(dfa, dfa.m_strSymbols, grammar, reason);
}
