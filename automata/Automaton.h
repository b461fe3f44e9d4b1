// What the NFA and the DFA have in common: states in order of creation, the
// input alphabet, the transition table, the start state and the list of
// final names.  States are known by name everywhere: transitions, the start
// state and the final list hold names, never positions.
#pragma once

#include <cstdint>
#include <vector>

#include "automata/State.h"
#include "automata/TransitionTable.h"
#include "base/OpenTable.h"
#include "grammar/Types.h"

class CAutomaton : public CObject {
 public:
  int m_nStates = 0;                 // states in use
  std::vector<CState> m_states;      // in order of creation; the drawing's left-to-right order
  int m_nSymbols = 0;                // input symbols in use
  std::vector<char> m_symbols;       // the alphabet in order of adding
  CTransitionTable m_transitions;    // every transition
  CString m_strStart;                // name of the start state; empty until set
  int m_nFinals = 0;                 // names in m_strFinals
  std::vector<CString> m_strFinals;  // final names, each once, in the order made final

  CAutomaton() = default;
  ~CAutomaton() override = default;
  // Declared because the destructor is (else a move would copy): moving
  // hands over the names' buffers.
  CAutomaton(const CAutomaton&) = default;
  CAutomaton(CAutomaton&&) noexcept = default;
  CAutomaton& operator=(const CAutomaton&) = default;
  CAutomaton& operator=(CAutomaton&&) noexcept = default;

  // Appends a state with this name (not final) unless one has it already.
  void AddState(const CString& name);
  // Appends the symbol to the alphabet unless it is there already.
  void AddSymbol(char symbol);
  // Makes the named state the start state; false when there is none.
  bool SetStartState(const CString& name);
  // Makes the named state final and lists its name once; false when there
  // is no such state.
  bool SetFinalState(const CString& name);
  // Adds (from, symbol, targets) to the table unless an equal transition is
  // stored; false, with nothing added, when no state is named `from`.  The
  // symbol and the targets are not checked.
  bool AddTransition(const CString& from, char symbol, int count, const CString* targets);
  bool AddTransition(const CString& from, char symbol, const CString& to) {
    return AddTransition(from, symbol, 1, &to);
  }
  // The hash under which the state and transition indexes file a name
  // (HashText).  A construction that adds many long names hashes each once
  // and hands the hash to the two operations below.
  static std::uint64_t NameHash(const CString& name);
  // AddState for a name whose NameHash is `hash`, taking the name over;
  // returns the position of the state of that name, new or not.
  int AddState(CString&& name, std::uint64_t hash);
  // The one-target AddTransition for names whose NameHash values are given.
  bool AddTransition(const CString& from, std::uint64_t fromHash, char symbol, const CString& to, std::uint64_t toHash);
  bool HasTransition(const CString& from, char symbol, const CString& to) const {
    return m_transitions.Contains(from, symbol, to);
  }
  bool IsFinalState(const CString& name) const;
  bool IsStartState(const CString& name) const { return name == m_strStart; }

  // The lowest position of a state with this name; -1 when there is none.
  int FindState(const CString& name) const;
  // Makes room for this many states and transitions in advance.
  void Reserve(int states, int transitions);
  // Appends a state without looking for its name (the subset construction's
  // names are distinct by construction).
  void AppendState(const CString& name, bool final);

 protected:
  // Deletes the state at `position`; later states move down one place.
  void EraseState(int position);
  // Replaces every state at once.
  void AssignStates(std::vector<CState> states);

 private:
  // Name hash -> positions; candidates are checked against the states'
  // names.  Rebuilt when the state count differs from the one it was built
  // for, so states added or removed behind its back are still found.
  mutable CPositionTable m_stateIndex;
  mutable int m_nIndexedStates = 0;
  void RebuildStateIndex() const;
  // The same with the name's hash computed once by the caller.
  int FindState(const CString& name, std::uint64_t hash) const;
  void AppendState(CString name, bool final, std::uint64_t hash);
};
