// A nondeterministic automaton on single letters, and the reductions that
// make it small without making it deterministic.
#pragma once

#include <vector>

#include "expression/GlushkovAutomaton.h"
#include "language/LanguageDfa.h"

class CLetterNfa {
 public:
  struct Move {
    int from;
    int symbol;  // an index into m_symbols
    int to;
    bool operator<(const Move& o) const {
      return from != o.from ? from < o.from : symbol != o.symbol ? symbol < o.symbol : to < o.to;
    }
    bool operator==(const Move& o) const { return from == o.from && symbol == o.symbol && to == o.to; }
  };

  CString m_symbols;  // per symbol index, its letter
  int m_nStates = 0;
  std::vector<char> m_initial;  // per state
  std::vector<char> m_final;    // per state
  std::vector<Move> m_moves;    // sorted, each once (Normalize)

  // The states reachable from `dfa`'s start that can reach a final state,
  // numbered breadth-first, over the letters of `terminals` that `dfa`
  // knows (in that order); none for the empty language.
  static CLetterNfa OfDfa(const CLanguageDfa& dfa, const CString& terminals);
  // The position automaton of an expression (state 0 the initial one).
  static CLetterNfa OfPositions(const CGlushkovAutomaton& positions);
  // Whether the two are one automaton, state for state (after Trimmed,
  // automata that differ only in their numbering mostly compare equal).
  bool operator==(const CLetterNfa& o) const {
    return m_symbols == o.m_symbols && m_nStates == o.m_nStates && m_initial == o.m_initial && m_final == o.m_final &&
           m_moves == o.m_moves;
  }
  // Sorts the moves and drops repeated ones.
  void Normalize();
  // The automaton of the reversed language: moves turned round, initial
  // and final exchanged.
  CLetterNfa Reversed() const;
  // Only the states reachable from an initial state that reach a final
  // one, numbered breadth-first from the initial states.
  CLetterNfa Trimmed() const;
  // The minimal complete DFA of the language.  False, with the reason, when
  // the subset construction is too large.
  bool MinimalDfa(CLanguageDfa& dfa, CString& reason) const;
  // The same language with at most as many states and moves: trimmed, and
  // then quotiented by forward and by backward simulation equivalence, with
  // moves to a state that a sibling simulates dropped, until nothing
  // changes (conversion/LetterNfa.cpp).
  CLetterNfa Reduced() const;
  // The reversed construction: the minimal DFA of the reversed language,
  // turned round, is an automaton of the language that is often far smaller
  // than its own minimal DFA.  False when that DFA is too large to build.
  bool ReversedConstruction(CLetterNfa& result) const;
  // The small automata of the language that the reductions find, in this
  // order: the minimal DFA reduced (`minimal` when given, else built), the
  // reversed construction reduced, and this automaton reduced.  Those that
  // are too large to build are left out.
  std::vector<CLetterNfa> SmallForms(const CLanguageDfa* minimal = nullptr) const;
  // The same language with exactly one initial state (a new one, holding
  // the moves of all, when there are several); trimmed.
  CLetterNfa SingleStart() const;

 private:
  // Quotient by forward simulation equivalence, then the dropping of moves
  // into simulated siblings; unchanged above a size where that is slow.
  CLetterNfa SimulationReduced() const;
};
