// The deterministic automaton built by the subset construction, and its
// minimisation.  The record, its name generator and MergeStates are
// defined in Dfa.cpp; Minimize and the class merging run in
// automata/minimize/, Draw with the diagrams.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CPairMarks;
class CPairLists;
class CWnd;

// The subset construction stops once the DFA would need more states than
// this (see CNfa::ToDfa); the commands then refuse to show it.
constexpr int MAX_DFA_STATES = 1000;

class CDfa : public CAutomaton {
 public:
  int m_nNameTens = 0;   // tens of the next generated name (grows past 9: q100, q101, ...)
  int m_nNameUnits = 0;  // units digit of the next generated name
  // Set by CNfa::ToDfa when it stopped at MAX_DFA_STATES states; such a DFA
  // is incomplete and must be neither shown nor minimised.
  bool m_bTruncated = false;

  CDfa() = default;
  ~CDfa() override = default;
  CDfa(const CDfa&) = default;
  CDfa(CDfa&&) noexcept = default;
  CDfa& operator=(const CDfa&) = default;
  CDfa& operator=(CDfa&&) noexcept = default;

  // "q" followed by the tens (only when not 0) and the units, then advances:
  // q0 ... q9, q10 ... q99, q100, ...
  CString NextStateName();

  // The lowest position whose state the state at `position` moves to on
  // `symbol`; -1 when there is none.
  int Successor(int position, char symbol) const;

  // Makes the minimal DFA of the language.  A complete DFA (a move on every
  // symbol from every state) keeps its completeness: every class of
  // equivalent states (FindEquivalentStates) merges, a dead state included.
  // A partial one becomes the trimmed minimal DFA: a missing transition leads
  // to an implicit trap state (non-final, looping on every symbol, never
  // drawn), so the states that can reach no final state are the trap's class
  // and are removed with every move into them (the start state stays, without
  // moves, when it is one of them); the other classes merge.
  void Minimize();
  // Whether every state has a move on every symbol of the alphabet.
  bool IsComplete() const;
  // The positions of the states from which no final state can be reached,
  // ascending.
  std::vector<int> DeadStates() const;
  // MergeClasses(classes), then removes the states at `trapped` (positions
  // before any merge, in no class) and every transition into or out of them;
  // the start state stays when it is one of them.  Minimize is this with the
  // classes of the live states and, for a partial DFA, the dead states.
  void MergeAndTrim(const std::vector<std::vector<int>>& classes, const std::vector<int>& trapped);
  // Replaces the states at `first` and `second` by one new state named
  // first+second, appended at the end; transitions into and out of either
  // are moved to it, and the start state follows the merge.
  void MergeStates(int first, int second);
  // Deletes the state at `position`; later states move down one place.
  // Transitions are left as they are.
  void RemoveState(int position);
  // Marks the pair (a, b) as distinguishable and, in turn, every pair on its
  // list that is not marked yet.
  static void MarkPair(int a, int b, CPairMarks& marks, const CPairLists& lists);

  // The classes of two or more equivalent states, by position, in order of
  // their lowest position, each in increasing position: found by partition
  // refinement (Hopcroft), and by table filling, which gives the same.
  std::vector<std::vector<int>> FindEquivalentStates() const;
  std::vector<std::vector<int>> FindEquivalentStatesByTable() const;
  // Merges each class (positions of the states before any merge) in the
  // given order: the accumulated state with each further member in turn, so
  // q1, q3, q5 become q1+q3 and then q1+q3+q5.  The result is exactly that of
  // those MergeStates calls.
  void MergeClasses(const std::vector<std::vector<int>>& classes);

  // The successors of every state on every symbol of the alphabet, as
  // Successor gives them: entry position * m_nSymbols + symbol index.
  std::vector<int> SuccessorTable() const;

  // Paints the automaton into the window (defined with the diagrams).
  void Draw(CWnd* pWnd);

 private:
  // MergeClasses by a run of MergeStates calls, following states by name.
  void MergeClassesByName(const std::vector<std::vector<int>>& classes);
};
