// The minimal DFA of an expression or of a linear grammar, in integer form.
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"
#include "expression/Expression.h"
#include "grammar/Grammar.h"

class CLinearGraph;

class CMinimalDfa {
 public:
  CString m_strSymbols;     // the alphabet, in the order of the symbol indexes
  int m_nStates = 0;        // states 0 .. m_nStates - 1; 0 is the start
  std::vector<int> m_next;  // state * symbols + symbol index -> state, -1 for none
  std::vector<char> m_final;  // per state

  int Symbols() const { return static_cast<int>(m_strSymbols.size()); }
  int Next(int state, int symbol) const {
    return m_next[static_cast<std::size_t>(state) * m_strSymbols.size() + static_cast<std::size_t>(symbol)];
  }
  bool IsFinal(int state) const { return m_final[static_cast<std::size_t>(state)] != 0; }
  // Whether the automaton accepts `text`.
  bool Accepts(const CString& text) const;

  // From the expression's position automaton; the alphabet is the
  // expression's letters in order of first appearance.  False with a
  // reason when the subset construction would need more than
  // MAX_DFA_STATES states.
  static bool FromExpression(const CExpression& expression, CMinimalDfa& dfa, CString& reason);
  // From a linear grammar (right or left); the alphabet is the grammar's
  // terminals in its order.
  static bool FromGrammar(const CGrammar& grammar, CMinimalDfa& dfa, CString& reason);
  // From the graph of a linear grammar (LinearGraph.h).
  static bool FromGraph(const CLinearGraph& graph, CMinimalDfa& dfa, CString& reason);
  // From an NFA without empty moves whose states are numbered
  // 0 .. states - 1, its moves reading alphabet indexes of `symbols`.
  static bool FromMoves(int states, const CString& symbols, int start,
                        std::vector<CIntegerNfa::NumberedMove> moves, const std::vector<char>& finals,
                        CMinimalDfa& dfa, CString& reason);
};
