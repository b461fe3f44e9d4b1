// The subset construction as a list of steps, one per (DFA state, symbol)
// in the order the construction takes them, with the NFA set each reaches
// and the subset table as it grows (steps/SubsetSteps.cpp).
#pragma once

#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Types.h"
#include "steps/StepRecord.h"

class CSubsetSteps : public CStepRecord {
 public:
  // One (state, symbol) pair of the construction.
  struct Step {
    int from = 0;       // the DFA state moved (its number: q<from>)
    int symbol = 0;     // the alphabet index read
    int target = -1;    // the DFA state reached; -1 for the empty set
    bool made = false;  // the target was made by this step
  };
  // The subset table's cell of a pair not yet taken, and of the empty set.
  static constexpr int CELL_PENDING = -2;
  static constexpr int CELL_EMPTY = -1;
  // One row of the subset table: a DFA state and its target per symbol.
  struct Row {
    int state = 0;
    std::vector<int> targets;  // per alphabet index: a state, CELL_EMPTY or CELL_PENDING
  };

  // Runs the subset construction on the NFA (taken over) and records its
  // steps; it stops where CNfa::ToDfa stops (MAX_DFA_STATES).
  static CSubsetSteps Record(CNfa nfa);

  int Count() const override { return static_cast<int>(m_next.size()); }
  Step GetStep(int i) const;
  // DFA states made by all the steps (q0 and every target made).
  int States() const { return static_cast<int>(m_setStart.size()) - 1; }
  int Symbols() const { return m_nSymbols; }
  // The construction stopped at MAX_DFA_STATES: the steps end there.
  bool IsTruncated() const { return m_bTruncated; }
  const CNfa& Nfa() const { return m_nfa; }

  // The DFA state's name, as ConstructDfa names it: q0, q1, ...
  static CString StateName(int state);
  // The NFA positions of the state's set, ascending.
  std::vector<int> SetOf(int state) const;
  bool IsFinal(int state) const { return m_final[static_cast<std::size_t>(state)] != 0; }
  // "{A, B}" in NFA position order; "∅" for the empty set.
  CString SetText(const std::vector<int>& positions) const;
  CString SetText(int state) const { return SetText(SetOf(state)); }

  // The panel's text for step i, e.g.
  //   "q1 = {A, B} on a → {B, @}: new state q2, final because it holds @".
  CString Text(int i) const override;
  // The subset table after the first `count` steps: one row per state made
  // so far, cells of the pairs not yet taken CELL_PENDING.  The current
  // cell of step i is row GetStep(i).from, column GetStep(i).symbol.
  std::vector<Row> Rows(int count) const;
  // Fills the new, empty `dfa` with what the first `count` steps built
  // (count clamped to 0 .. Count()): the states made so far and the
  // transitions of the pairs taken, stored as the construction stores them
  // (the transitions that made a state first).  All steps give the DFA of
  // CNfa::ToDfa and CGrammar::BuildDfa exactly.
  void Apply(int count, CDfa& dfa) const;

  CString BuiltText() const override;
  void BuiltAfter(int count, CAutomaton& built) const override;
  // "Your turn: q0 = {S} on a reaches which NFA set?", with how to write
  // the answer in the NFA's own state names.
  CString Question(int i) const override;

 private:
  CNfa m_nfa;
  int m_nSymbols = 0;
  std::vector<int> m_next;       // per step (state * symbols + symbol): the target, -1 for the empty set
  std::vector<char> m_final;     // per DFA state
  std::vector<int> m_sets;       // the states' sets as the table's NFA ids, in the order found ...
  std::vector<int> m_setStart;   // ... state i's at m_sets[m_setStart[i] .. m_setStart[i + 1])
  std::vector<int> m_positions;  // per NFA id: its state's position in m_nfa
  std::vector<int> m_madeBy;     // per DFA state: the step that made it, -1 for q0
  bool m_bTruncated = false;
};
