// The subset construction for language questions.
//
// The same construction as the one that builds the DFA window's automaton
// (automata/construct/SubsetTable.h), asked for a different table:
//   - no display limit: the 1000-state cap is for pictures, and an answer
//     about a language needs its whole automaton; a budget on states and on
//     set members stops only a construction that would exhaust memory;
//   - the empty set is a set like any other: reached, it becomes the dead
//     state, so the result is complete (every state moves on every symbol);
//   - the symbols are read in sorted order, and no names are made.
// States are numbered in breadth-first order of discovery from the start
// set, each state's successors taken symbol by symbol in sorted order.
// Cost: the construction's, whose table is taken over as it is.
#include "language/LanguageSubsets.h"

#include <algorithm>
#include <utility>

#include "automata/construct/SubsetTable.h"

bool CLanguageSubsets::Construct(const CIntegerNfa& nfa, const std::vector<char>& finals, const CString& symbols,
                                 const CLanguageLimits& limits, CLanguageDfa& dfa, CString& reason) {
  const int nfaSymbols = std::min(nfa.Symbols(), static_cast<int>(symbols.size()));
  // The sorted alphabet, each symbol with its first index in the NFA's order
  // (a repeated symbol's later indexes have no moves of their own).
  CString alphabet = CLanguageDfa::UnitedAlphabet(symbols.substr(0, static_cast<std::size_t>(nfaSymbols)), "");
  std::vector<int> columns;
  for (char c : alphabet) {
    columns.push_back(static_cast<int>(symbols.find(c)));
  }
  CSubsetTable::Limits bounds;
  bounds.maxStates = limits.maxStates;
  bounds.maxMembers = limits.maxMembers;
  CSubsetTable table = CSubsetTable::Build(nfa, finals, columns, true, bounds);
  if (table.m_stop == CSubsetTable::STOP_STATES) {
    reason = "The automaton of this language needs more than " + std::to_string(limits.maxStates) +
             " states; it is not built.";
    return false;
  }
  if (table.m_stop == CSubsetTable::STOP_MEMBERS) {
    reason = "The automaton of this language is too large to build (its sets or its table would exceed " +
             std::to_string(limits.maxMembers) + " entries).";
    return false;
  }
  dfa.m_alphabet = alphabet;
  dfa.m_nStates = table.m_nStates;
  dfa.m_start = 0;
  dfa.m_final = std::move(table.m_final);
  dfa.m_next = std::move(table.m_next);
  return true;
}
