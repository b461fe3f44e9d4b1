// The position (Glushkov) automaton of an expression: no empty moves.
#pragma once

#include <vector>

#include "expression/Expression.h"
#include "grammar/Types.h"

class CGlushkovAutomaton {
 public:
  // One move between states: state 0 is the initial state, state p >= 1
  // the position p (the p-th letter occurrence, left to right, where a
  // union of single letters counts as one occurrence).
  struct Move {
    int from;
    int to;  // a position; the move reads any one of its letters
  };

  // Builds the automaton of the tree below `id` (the root when -1).  False,
  // with `reason`, when it would have more than `maxPositions` positions.
  bool Build(const CExpression& expression, CString& reason, int id = -1, int maxPositions = 100000);

  int Positions() const { return static_cast<int>(m_letters.size()) - 1; }
  // The letters of position p (1 .. Positions()): one for a letter of the
  // expression, several distinct ones (in order of appearance) for a union
  // of single letters.
  const CString& Letters(int p) const { return m_letters[static_cast<std::size_t>(p)]; }
  // Whether state s (0 or a position) is final.
  bool IsFinal(int s) const { return m_final[static_cast<std::size_t>(s)] != 0; }
  const std::vector<char>& Finals() const { return m_final; }
  // Every move, each pair once; those from state 0 reach the first positions.
  const std::vector<Move>& Moves() const { return m_moves; }
  // The letters of the expression in order of first appearance (the
  // letters of ∅-guarded parts included).
  const CString& Alphabet() const { return m_alphabet; }

 private:
  std::vector<CString> m_letters{CString()};  // per state; entry 0 unused
  std::vector<char> m_final;                  // per state
  std::vector<Move> m_moves;
  CString m_alphabet;
};
