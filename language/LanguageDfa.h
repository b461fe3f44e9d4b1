// A complete deterministic automaton in compact form, for answering
// questions about the language it accepts rather than for drawing: states
// are numbers, the alphabet is sorted, and every state moves on every
// symbol (a dead state takes the moves that lead nowhere).
#pragma once

#include <vector>

#include "grammar/Types.h"

class CLanguageDfa {
 public:
  CString m_alphabet;         // distinct symbols in increasing byte order (a < b < ... < z)
  int m_nStates = 0;          // states 0 .. m_nStates - 1; at least 1 once built
  int m_start = 0;            // the start state
  std::vector<char> m_final;  // per state: 1 when it accepts
  // The dense transition table: the state that `state` moves to on the
  // symbol at index `symbol` of the alphabet is m_next[state * Symbols() + symbol].
  std::vector<int> m_next;
  // Set by CLanguageMinimizer::Minimize: no two states accept the same
  // language, so comparisons take the automaton as it is.
  bool m_bMinimal = false;

  int Symbols() const { return static_cast<int>(m_alphabet.size()); }
  int Next(int state, int symbol) const {
    return m_next[static_cast<std::size_t>(state) * m_alphabet.size() + static_cast<std::size_t>(symbol)];
  }
  bool IsFinal(int state) const { return m_final[static_cast<std::size_t>(state)] != 0; }
  // The index of `symbol` in the alphabet; -1 when it is not in it.
  int SymbolIndex(char symbol) const;
  // Whether the automaton accepts `text`; a symbol outside the alphabet
  // rejects it.
  bool Accepts(const CString& text) const;
  // The language of this automaton restricted to strings over `alphabet`
  // (sorted, distinct), as a complete automaton over `alphabet`: a symbol
  // this automaton does not know leads to a dead state, which is added when
  // there is none.  With a superset of this alphabet the language is
  // unchanged.
  CLanguageDfa OverAlphabet(const CString& alphabet) const;
  // Per state, 1 when some string leads it to a final state (found backwards
  // from the final states over the inverted moves, O(states x symbols)).
  std::vector<char> CanReachFinal() const;
  // The sorted union of two sorted alphabets.
  static CString UnitedAlphabet(const CString& first, const CString& second);
};
