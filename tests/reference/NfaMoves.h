// Moving a set of NFA states on one symbol, as the textbook subset
// construction does it by names: the oracle the integer subset construction
// is checked against.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "automata/Automaton.h"
#include "automata/Nfa.h"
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

// The states reached from a set on one symbol.  `set` holds the members
// (the first `count` names); for each member in order, every state it moves
// to on `symbol` is appended in position order, so a state reached from two
// members is listed twice.  `set` and `count` are then replaced by the
// result.  True when a reached state is final.
bool NfaMove(const CNfa& nfa, char symbol, int& count, std::vector<CString>& set);
