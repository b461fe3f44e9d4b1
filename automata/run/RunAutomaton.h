// An automaton made ready for running strings on it: states by position,
// their final marks, the start position and every move, indexed by state.
// It keeps its own copy of all it needs, so a window can keep running
// strings on the automaton it shows after the record it drew is gone.
#pragma once

#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Types.h"

// One move of an automaton: from the state at position m_nFrom, reading the
// alphabet's symbol at position m_nSymbol, to the state at position m_nTo.
struct CRunMove {
  int m_nFrom = 0;
  int m_nSymbol = 0;
  int m_nTo = 0;
  bool operator==(const CRunMove& o) const {
    return m_nFrom == o.m_nFrom && m_nSymbol == o.m_nSymbol && m_nTo == o.m_nTo;
  }
};

class CRunAutomaton {
 public:
  // No states: every run ends at once for want of a start state.
  CRunAutomaton() = default;
  // A state of an NFA is final when its name is on the final list, a state
  // of a DFA when its own flag is set: the same tests the diagrams colour
  // them by, so the run never contradicts the picture.
  explicit CRunAutomaton(const CNfa& nfa);
  explicit CRunAutomaton(const CDfa& dfa);
  // The same for a record kept by its base: `finalByFlag` chooses the DFA's
  // test (true) or the NFA's (false).
  CRunAutomaton(const CAutomaton& automaton, bool finalByFlag) { Load(automaton, finalByFlag); }

  int GetStateCount() const { return static_cast<int>(m_strNames.size()); }
  const CString& GetStateName(int state) const { return m_strNames[static_cast<std::size_t>(state)]; }
  bool IsFinal(int state) const { return m_bFinal[static_cast<std::size_t>(state)]; }
  // Position of the start state; -1 when the automaton has none.
  int GetStart() const { return m_nStart; }
  const std::vector<char>& GetSymbols() const { return m_symbols; }
  // Alphabet position of `symbol`; -1 when it is not in the alphabet.
  int FindSymbol(char symbol) const { return m_nSymbolAt[static_cast<unsigned char>(symbol)]; }

  // The moves leaving `state`, ordered by symbol position, then target.
  const CRunMove* MovesBegin(int state) const { return m_moves.data() + m_nFirstMove[static_cast<std::size_t>(state)]; }
  const CRunMove* MovesEnd(int state) const {
    return m_moves.data() + m_nFirstMove[static_cast<std::size_t>(state) + 1];
  }

 private:
  void Load(const CAutomaton& automaton, bool finalByFlag);

  std::vector<CString> m_strNames;  // by position
  std::vector<bool> m_bFinal;       // by position
  int m_nStart = -1;
  std::vector<char> m_symbols;  // the alphabet in order
  int m_nSymbolAt[256] = {};    // symbol -> alphabet position, -1 when absent; set by Load
  // All moves, grouped by source: those of state i are
  // m_moves[m_nFirstMove[i] .. m_nFirstMove[i + 1]), without repeats.
  std::vector<CRunMove> m_moves;
  std::vector<int> m_nFirstMove{0};
};
