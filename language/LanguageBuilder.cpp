// Where a language's automaton comes from.
//
// A right-linear grammar (or one not yet decided, whose productions fit
// both readings) goes through the program's own NFA construction
// (CGrammar::BuildNfa), read into integer form by CIntegerNfa::FromRecords:
// the same NFA the DFA window's automaton is made from, so the two cannot
// disagree about a grammar.  A left-linear grammar goes through its own
// construction (language/LeftLinearNfa.h).  A DFA record is read the same
// way as an NFA, so a missing transition is an empty set, which the subset
// construction turns into the dead state.  All three then go through the
// one subset construction without the display limit
// (language/LanguageSubsets.h).
//
// A grammar without a start variable derives nothing that could be called
// its language (the NFA window would start it in its accepting state
// instead), so it is refused rather than given a meaning.
#include "language/LanguageBuilder.h"

#include "automata/Nfa.h"
#include "language/LanguageMinimizer.h"
#include "language/LeftLinearNfa.h"

bool CLanguageBuilder::FromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                                   const CLanguageLimits& limits) {
  if (grammar.m_chStart == EMPTY_SYMBOL || !IsVariableSymbol(grammar.m_chStart)) {
    reason = "The grammar has no start variable.";
    return false;
  }
  CIntegerNfa form;
  std::vector<char> finals;
  CString symbols;
  if (grammar.m_nLinearity == LIN_LEFT) {
    CLeftLinearNfa::Build(grammar, form, finals, symbols);
  } else if (grammar.m_nLinearity == LIN_RIGHT || grammar.m_nLinearity == LIN_NONE) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    form = CIntegerNfa::FromRecords(nfa);
    finals = form.Finals(nfa);
    symbols.assign(nfa.m_symbols.begin(), nfa.m_symbols.end());
  } else {
    reason = "The grammar is neither right-linear nor left-linear.";
    return false;
  }
  return CLanguageSubsets::Construct(form, finals, symbols, limits, dfa, reason);
}

bool CLanguageBuilder::FromDfa(const CDfa& record, CLanguageDfa& dfa, CString& reason,
                               const CLanguageLimits& limits) {
  if (record.m_bTruncated) {
    reason = "The DFA was cut short at " + std::to_string(MAX_DFA_STATES) + " states and is not complete.";
    return false;
  }
  const CIntegerNfa form = CIntegerNfa::FromRecords(record);
  const std::vector<char> finals = form.Finals(record);
  const CString symbols(record.m_symbols.begin(), record.m_symbols.end());
  return CLanguageSubsets::Construct(form, finals, symbols, limits, dfa, reason);
}

bool CLanguageBuilder::MinimalFromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                                          const CLanguageLimits& limits) {
  CLanguageDfa built;
  if (!FromGrammar(grammar, built, reason, limits)) {
    return false;
  }
  dfa = CLanguageMinimizer::Minimize(built);
  return true;
}
