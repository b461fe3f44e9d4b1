// Expression to grammar, and the smallest grammar: both are the grammar of
// a minimal DFA (language/LanguageBuilder.h, DfaGrammar.h); only the road to
// the DFA differs.  The DFA has no display limit, so a language whose subset
// automaton is large but whose minimal DFA fits a grammar is not refused.  A right-linear grammar read off a DFA has
// one variable per state and, for each, one production per transition and one for finality; the minimal DFA has the
// fewest states of all DFAs of the language, which is what "smallest" means here (a nondeterministic grammar can be
// smaller still, but no method finds that one cheaply).
#include "conversion/ExpressionToGrammar.h"

#include "conversion/DfaGrammar.h"
#include "conversion/LinearGraph.h"
#include "expression/ExpressionParser.h"
#include "expression/GlushkovAutomaton.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageMinimizer.h"

bool ExpressionToGrammar(const CExpression& expression, CGrammar& grammar, CString& reason) {
  CGlushkovAutomaton positions;
  CLanguageDfa dfa;
  if (!positions.Build(expression, reason) || !CLanguageBuilder::FromPositions(positions, dfa, reason)) {
    return false;
  }
  // The position automaton's alphabet is the expression's letters in order
  // of first appearance: exactly the terminals to declare.
  return GrammarOfDfa(CLanguageMinimizer::Minimize(dfa), positions.Alphabet(), grammar, reason);
}

bool ExpressionToGrammar(const CString& text, CGrammar& grammar, CString& reason) {
  CExpression expression;
  CInputError error;
  if (!CExpressionParser().Parse(text, expression, error)) {
    reason = error.WindowText();
    return false;
  }
  return ExpressionToGrammar(expression, grammar, reason);
}

bool SmallestGrammar(const CGrammar& source, CGrammar& grammar, CString& reason) {
  CLinearGraph graph;
  CLanguageDfa dfa;
  if (!CLinearGraph::FromGrammar(source, graph, reason) || !graph.MinimalDfa(dfa, reason)) {
    return false;
  }
  return GrammarOfDfa(dfa, graph.m_strTerminals, grammar, reason);
}
