// Expression to grammar, and the smallest grammar found.
//
// Expression to grammar reads the expression's minimal DFA
// (language/LanguageBuilder.h, DfaGrammar.h): a canonical grammar, the same
// for every expression of the language.  The DFA has no display limit, so a
// language whose subset automaton is large but whose minimal DFA fits a
// grammar is not refused.  When it does not fit (the k-th letter from the
// end is an a: 2^k states), the nondeterministic forms of LetterNfa.h are
// read instead, from the expression's position automaton, and the smallest
// is kept; only when that does not fit either is the expression refused,
// with both sizes.
//
// The smallest grammar: the smallest right-linear grammar of a language is
// the grammar of a smallest NFA, and finding that is PSPACE-hard, so no
// method finds it cheaply.  Orvex compares what it can find cheaply: the
// source itself (trimmed of useless variables), the minimal DFA, the
// reversed construction and the source's own automaton, each reduced by
// simulation (LetterNfa.h), and keeps the one with the fewest variables,
// then the fewest productions, the first of equals in that order.  Since
// the source is among them, a right-linear source is never made larger,
// and it is returned as it is when nothing smaller turns up.  A left-linear
// source is compared with its right-linear conversion
// (LinearityConversion.h) last.
//
// Cost: the subset constructions of the minimal DFA and of the reversed
// language (bounded by the language layer's budget), plus the simulation
// reductions, quadratic in the automaton per sweep and skipped above 300
// states.
#include "conversion/ExpressionToGrammar.h"

#include <vector>

#include "conversion/DfaGrammar.h"
#include "conversion/LetterNfa.h"
#include "conversion/LinearGraph.h"
#include "conversion/LinearityConversion.h"
#include "expression/ExpressionParser.h"
#include "expression/GlushkovAutomaton.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageMinimizer.h"

namespace {

// The grammars of `nfa`'s small forms, after `first`.
std::vector<CGrammarRules> WithSmallForms(std::vector<CGrammarRules> first, const CLetterNfa& nfa,
                                          const CLanguageDfa* minimal, const CString& terminals) {
  for (const CLetterNfa& form : nfa.SmallForms(minimal)) {
    first.push_back(CGrammarRules::OfNfa(form, terminals));
  }
  return first;
}

// What the minimal DFA's grammar needs, to open a refusal: its size, or
// the builder's reason when the DFA was not built.
CString DfaNeeds(const CGrammarRules& rules, bool built, CString builderReason) {
  if (built) {
    return "The grammar of this language's minimal DFA needs " + rules.Size();
  }
  if (!builderReason.empty() && builderReason.back() == '.') {
    builderReason.pop_back();
  }
  return builderReason;
}

// The refusal when neither the minimal DFA's grammar nor the smallest found
// fits; `dfa` says what the minimal DFA needs.
CString TooLarge(const CString& dfa, const CGrammarRules& smallest) {
  return dfa + " and the smallest grammar found needs " + smallest.Size() + "; " + GrammarLimits();
}

}  // namespace

bool ExpressionToGrammar(const CExpression& expression, CGrammar& grammar, CString& reason) {
  CGlushkovAutomaton positions;
  if (!positions.Build(expression, reason)) {
    return false;
  }
  // The position automaton's alphabet is the expression's letters in order
  // of first appearance: exactly the terminals to declare.
  const CString& terminals = positions.Alphabet();
  CLanguageDfa dfa;
  CString builderReason;
  const bool built = CLanguageBuilder::FromPositions(positions, dfa, builderReason);
  CGrammarRules rules;
  if (built) {
    dfa = CLanguageMinimizer::Minimize(dfa);
    rules = CGrammarRules::OfDfa(dfa, terminals);
    rules.FoldToFit();
    if (rules.Fits()) {
      return rules.Assemble(grammar, reason);
    }
  }
  const CGrammarRules smallest =
      SmallestOf(WithSmallForms({}, CLetterNfa::OfPositions(positions), built ? &dfa : nullptr, terminals));
  if (!smallest.Fits()) {
    reason = TooLarge(DfaNeeds(rules, built, builderReason), smallest);
    return false;
  }
  return smallest.Assemble(grammar, reason);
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
  if (!CLinearGraph::FromGrammar(source, graph, reason)) {
    return false;
  }
  const bool left = source.m_nLinearity == LIN_LEFT;
  const CString& terminals = graph.m_strTerminals;
  std::vector<CGrammarRules> candidates;
  if (!left) {
    candidates.push_back(CGrammarRules::OfGraph(graph));
  }
  const CLetterNfa nfa = graph.SpelledOut();
  CLanguageDfa dfa;
  CString builderReason;
  const bool built = nfa.MinimalDfa(dfa, builderReason);
  candidates = WithSmallForms(candidates, nfa, built ? &dfa : nullptr, terminals);
  CGrammar right;
  CLinearGraph rightGraph;
  CString ignored;
  if (left && ConvertToRightLinear(source, right, ignored) && CLinearGraph::FromGrammar(right, rightGraph, ignored)) {
    candidates.push_back(CGrammarRules::OfGraph(rightGraph));
  }
  const CGrammarRules smallest = SmallestOf(candidates);
  if (!smallest.Fits()) {
    CGrammarRules rules;
    if (built) {
      rules = CGrammarRules::OfDfa(dfa, terminals);
      rules.FoldToFit();
    }
    reason = TooLarge(DfaNeeds(rules, built, builderReason), smallest);
    return false;
  }
  // The source itself wins a tie, when trimming took nothing from it:
  // nothing changes.
  if (!left && candidates[0].variables == source.GetVariableCount() &&
      candidates[0].productions == source.GetProductionCount() && !smallest.SmallerThan(candidates[0])) {
    grammar = source;
    return true;
  }
  return smallest.Assemble(grammar, reason);
}
