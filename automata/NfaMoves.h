// The moves of an NFA, indexed once so that many sets can be moved cheaply.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CNfaMoves {
 public:
  // Reads the automaton's table once; the automaton must outlive this object
  // and stay unchanged while it is used.
  explicit CNfaMoves(const CAutomaton& nfa);

  // Replaces `set` by the states reached from it on `symbol`: for each member
  // in order, the states it moves to in position order (a state reached from
  // two members is listed twice).  True when a reached state is final.
  bool Move(char symbol, std::vector<CString>& set) const;

 private:
  const CAutomaton& m_nfa;
  // From-name -> for each symbol it leaves on, the target positions in
  // increasing order without repetition.
  std::unordered_map<CString, std::vector<std::pair<char, std::vector<int>>>> m_moves;
};
