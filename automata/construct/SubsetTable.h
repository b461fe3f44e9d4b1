// The subset construction on an NFA's integer form, as a table of numbered
// states (automata/construct/SubsetTable.cpp): the one construction behind
// the DFA window's automaton (ConstructDfa, which names the states) and the
// language answers' compact automaton (language/LanguageSubsets.h).
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"

class CSubsetTable {
 public:
  // How large the construction may grow.
  struct Limits {
    int maxStates = 0;  // states the table may hold; the next new one stops it
    // Members summed over the new sets, and states times columns: each
    // bounded on its own; negative for no bound.
    long long maxMembers = -1;
  };
  // Why the construction stopped early.
  enum Stop { STOP_NONE, STOP_STATES, STOP_MEMBERS };

  int m_nStates = 0;          // states 0 .. m_nStates - 1; 0 is the start set
  int m_nColumns = 0;         // NFA symbol indexes read, one column each
  std::vector<char> m_final;  // per state: some member is final
  // Per scanned pair, row by row (state * m_nColumns + column): the state
  // reached, -1 for the empty set when it is no state.  Complete unless the
  // construction stopped, when it ends at the pair that would have made the
  // state too many.
  std::vector<int> m_next;
  Stop m_stop = STOP_NONE;
  // Only when Build was asked to keep the sets: state i's members (NFA ids)
  // are m_members[m_memberStart[i] .. m_memberStart[i + 1]), in the order
  // they were found.
  std::vector<int> m_members;
  std::vector<int> m_memberStart;

  // Builds the table of `nfa` (`finals` per id), reading the NFA symbol
  // indexes `columns` in that order.  With `emptySetIsState` the empty set
  // is a state like the others (the dead state, making the table complete);
  // without, a move to it is -1.  With `keepSets` the table keeps every
  // state's members too (m_members), for those who show the sets.
  static CSubsetTable Build(const CIntegerNfa& nfa, const std::vector<char>& finals, const std::vector<int>& columns,
                            bool emptySetIsState, const Limits& limits, bool keepSets = false);
};
