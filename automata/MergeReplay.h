// A run of DFA state merges carried out on integer states, with exactly the
// outcome of the same run of CDfa::MergeStates calls.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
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

  // Merges the states `first` and `second` (ids: a state's position before
  // any merge, or an id returned here) as MergeStates(position of first,
  // position of second) would, and returns the merged state's id.  A state
  // that no longer exists, or first == second, merges nothing and returns
  // `first`.
  int Merge(int first, int second);

  // The outcome: the states in position order, the table in order, and the
  // start state's name (unchanged when the start was not a state).
  void GetResult(std::vector<CState>& states, std::vector<CTransition>& transitions,
                 CString& start) const;

 private:
  struct Entry {
    int from;
    int symbol;  // index into the alphabet
    int to;
    bool alive;
  };
  struct Probe {  // one transition to move, with the order it is met in
    int position;
    int symbol;
    int which;  // 0 for the first merged state, 1 for the second
    int entry;
  };

  bool m_bUsable = true;
  int m_nOriginal = 0;                 // states before any merge: ids 0 .. m_nOriginal-1
  int m_nIds = 0;                      // ids handed out so far
  std::vector<CState> m_original;      // the DFA's states as they were
  std::vector<char> m_symbols;         // the alphabet
  CString m_strStart;                  // the start name as it was
  int m_nStart = -1;                   // id of the start state, -1 when it is none
  std::vector<Entry> m_entries;        // in order of creation; survivors keep this order
  std::unordered_map<std::uint64_t, int> m_alive;  // (from, symbol, to) -> its live entry
  std::vector<std::vector<int>> m_in;  // id -> entries ever created into it
  std::vector<std::vector<int>> m_out; // id -> entries ever created out of it
  std::vector<int> m_order;            // ids in position order
  std::vector<int> m_position;         // id -> position, -1 once merged away
  std::vector<bool> m_final;           // id -> final flag
  std::vector<std::pair<int, int>> m_parents;  // merged id -> (first, second)

  std::uint64_t Key(int from, int symbol, int to) const;
  void AddEntry(int from, int symbol, int to);
  void KillEntry(int entry);
  std::vector<Probe> Collect(const std::vector<std::vector<int>>& lists, int first, int second,
                             bool incoming) const;
};
