// The merging of whole classes of equivalent DFA states, carried out on
// integer states, with exactly the outcome of the run of CDfa::MergeStates
// calls it stands for.
#pragma once

#include <vector>

#include "automata/State.h"
#include "automata/Transition.h"
#include "grammar/Types.h"

class CDfa;

class CMergeReplay {
 public:
  // Takes the DFA's states and transitions.  The replay is usable when the
  // DFA is plain: distinct state names without '+', a duplicate-free
  // alphabet, and one-target transitions between named states on alphabet
  // symbols, each stored once (every DFA of the subset construction is).
  explicit CMergeReplay(const CDfa& dfa);
  bool IsUsable() const { return m_bUsable; }

  // Merges a class given by the positions its states had before any merge:
  // the result of MergeStates(accumulated, next member) for each further
  // member in turn, following states by name.  Members that are no state,
  // were merged already or repeat the first are passed over, as those calls
  // would pass them over; a class whose first member is no state merges
  // nothing.
  void MergeClass(const std::vector<int>& members);

  // The outcome: the states in position order, the table in order, and the
  // start state's name (unchanged when the start was not a state).
  void GetResult(std::vector<CState>& states, std::vector<CTransition>& transitions, CString& start) const;

 private:
  struct Entry {
    int from;
    int symbol;  // index into the alphabet
    int to;
    bool alive;
  };
  struct Probe {  // one transition to move, with the order the last merge meets it in
    int rank;
    int symbol;
    int which;  // 0 when met through the accumulated state, 1 through the last member
    int entry;
  };

  bool m_bUsable = true;
  int m_nOriginal = 0;                    // states before any merge: ids 0 .. m_nOriginal-1
  std::vector<CState> m_original;         // the DFA's states as they were
  std::vector<char> m_symbols;            // the alphabet
  CString m_strStart;                     // the start name as it was
  int m_nStart = -1;                      // id of the start state, -1 when it is none
  std::vector<Entry> m_entries;           // in order of creation; survivors keep this order
  std::vector<std::vector<int>> m_in;     // id -> entries created into it
  std::vector<std::vector<int>> m_out;    // id -> entries created out of it
  std::vector<int> m_order;               // ids in position order
  std::vector<int> m_position;            // id -> position, -1 once merged away
  std::vector<bool> m_final;              // id -> final flag
  std::vector<std::vector<int>> m_parts;  // merged id -> its original states, in name order
  // m_stamp[x * symbols + symbol]: the merged id that last added a
  // transition between x and itself on that symbol, one array per
  // direction, so that one merge adds each replacement once.
  std::vector<int> m_addedInto;
  std::vector<int> m_addedOutOf;

  int NewId();
  void AddEntry(int from, int symbol, int to);
  // AddEntry unless the same merge added it already (see the stamps).
  void AddOnce(std::vector<int>& stamps, int other, int merged, int from, int symbol, int to);
};
