// Where a language's automaton comes from.
//
// A right-linear grammar (or one not yet decided, whose productions fit
// both readings) goes through the program's own NFA construction
// (CGrammar::BuildNfa), read into integer form by CIntegerNfa::FromRecords:
// the same NFA the DFA window's automaton is made from, so the two cannot
// disagree about a grammar.  A left-linear grammar goes through its own
// construction (language/LeftLinearNfa.h).  An expression goes through its
// position automaton (expression/GlushkovAutomaton.h), which has no empty
// moves, numbered as it is.  All of them then go through the one subset
// construction without the display limit (language/LanguageSubsets.h).
//
// Any other construction that numbers its own states (the conversions'
// graphs of linear grammars) hands its moves to FromMoves.
//
// A grammar without a start variable derives nothing that could be called
// its language (the NFA window would start it in its accepting state
// instead), so it is refused rather than given a meaning.
#include "language/LanguageBuilder.h"

#include <utility>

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

bool CLanguageBuilder::MinimalFromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                                          const CLanguageLimits& limits) {
  CLanguageDfa built;
  if (!FromGrammar(grammar, built, reason, limits)) {
    return false;
  }
  dfa = CLanguageMinimizer::Minimize(built);
  return true;
}

bool CLanguageBuilder::FromMoves(int states, const CString& symbols, int start,
                                 std::vector<CIntegerNfa::NumberedMove> moves, const std::vector<char>& finals,
                                 CLanguageDfa& dfa, CString& reason, const CLanguageLimits& limits) {
  const CIntegerNfa form = CIntegerNfa::FromMoves(states, static_cast<int>(symbols.size()), start, std::move(moves));
  return CLanguageSubsets::Construct(form, form.Finals(finals), symbols, limits, dfa, reason);
}

bool CLanguageBuilder::FromPositions(const CGlushkovAutomaton& positions, CLanguageDfa& dfa, CString& reason,
                                     const CLanguageLimits& limits) {
  return FromMoves(positions.Positions() + 1, positions.Alphabet(), 0, PositionMoves(positions), positions.Finals(),
                   dfa, reason, limits);
}

std::vector<CIntegerNfa::NumberedMove> CLanguageBuilder::PositionMoves(const CGlushkovAutomaton& positions) {
  const CString& symbols = positions.Alphabet();
  int symbolIndex[256] = {};
  for (std::size_t c = 0; c < symbols.size(); ++c) {
    symbolIndex[static_cast<unsigned char>(symbols[c])] = static_cast<int>(c);
  }
  // State 0 is the initial state, p the position p; a move into a position
  // reads any one of its letters, so it stands for a move per letter.
  std::vector<CIntegerNfa::NumberedMove> moves;
  moves.reserve(positions.Moves().size());
  for (const CGlushkovAutomaton::Move& m : positions.Moves()) {
    for (const char c : positions.Letters(m.to)) {
      moves.push_back({m.from, symbolIndex[static_cast<unsigned char>(c)], m.to});
    }
  }
  return moves;
}

bool CLanguageBuilder::MinimalFromExpression(const CExpression& expression, CLanguageDfa& dfa, CString& reason,
                                             const CLanguageLimits& limits) {
  CGlushkovAutomaton positions;
  CLanguageDfa built;
  if (!positions.Build(expression, reason) || !FromPositions(positions, built, reason, limits)) {
    return false;
  }
  dfa = CLanguageMinimizer::Minimize(built);
  return true;
}
