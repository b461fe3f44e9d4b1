// The compact complete DFA of a grammar (right- or left-linear), of an
// expression or of numbered moves, with no limit on its size but a budget
// against run-away growth.
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"
#include "expression/Expression.h"
#include "expression/GlushkovAutomaton.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"

class CLanguageBuilder {
 public:
  // The DFA of the language the grammar derives from its start variable.
  // False, with the reason and `dfa` unchanged, for a grammar without a
  // start variable, of no known linearity, or whose automaton exceeds
  // `limits`.
  static bool FromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                          const CLanguageLimits& limits = CLanguageLimits());
  // The DFA of an NFA without empty moves: states 0 .. states - 1, `start`
  // the start (or -1), each move reading the symbol at its index of
  // `symbols`, `finals` per state.  False, with the reason, when it exceeds
  // `limits`.
  static bool FromMoves(int states, const CString& symbols, int start, std::vector<CIntegerNfa::NumberedMove> moves,
                        const std::vector<char>& finals, CLanguageDfa& dfa, CString& reason,
                        const CLanguageLimits& limits = CLanguageLimits());
  // The DFA of an expression's position automaton (its letters, those of
  // parts guarded by the empty language too, make the alphabet).
  static bool FromPositions(const CGlushkovAutomaton& positions, CLanguageDfa& dfa, CString& reason,
                            const CLanguageLimits& limits = CLanguageLimits());
  // The moves of a position automaton, each reading one symbol (its index
  // in positions.Alphabet()): state 0 is the initial state, p the position p.
  static std::vector<CIntegerNfa::NumberedMove> PositionMoves(const CGlushkovAutomaton& positions);
  // FromPositions on the expression's position automaton, followed by
  // minimisation.  False, with the reason, when either is refused.
  static bool MinimalFromExpression(const CExpression& expression, CLanguageDfa& dfa, CString& reason,
                                    const CLanguageLimits& limits = CLanguageLimits());
  // FromGrammar followed by minimisation.
  static bool MinimalFromGrammar(const CGrammar& grammar, CLanguageDfa& dfa, CString& reason,
                                 const CLanguageLimits& limits = CLanguageLimits());
};
