// The grammar-to-NFA construction as a list of steps, for a window that
// plays it back: the states of the variables, then one step per production
// in the order the construction takes them, with the start state set
// between the two passes (steps/NfaSteps.cpp).
#pragma once

#include <vector>

#include "automata/Nfa.h"
#include "grammar/Grammar.h"
#include "grammar/Types.h"
#include "steps/StepRecord.h"

class CNfaSteps : public CStepRecord {
 public:
  enum Kind {
    STEP_VARIABLES,   // the alphabet and one state per variable
    STEP_PRODUCTION,  // one production's states, final flags and edges
    STEP_START,       // the start state is set
  };
  // What one step added, as ranges of the finished NFA's records: a step
  // adds states, final names and transitions only at the end of each list,
  // so its additions are the positions [first, end) of each.
  struct Step {
    Kind kind = STEP_VARIABLES;
    int production = -1;  // STEP_PRODUCTION: its index in the grammar
    int firstState = 0;   // new states: m_states[firstState .. endState)
    int endState = 0;
    int firstFinal = 0;  // names made final: m_strFinals[firstFinal .. endFinal)
    int endFinal = 0;
    int firstTransition = 0;  // new edges: m_transitions.m_items[first .. end)
    int endTransition = 0;
  };

  // Runs the construction on the grammar and records its steps.  A grammar
  // whose linearity has no NFA gives no steps and an empty NFA.
  static CNfaSteps Record(const CGrammar& grammar);

  int Count() const override { return static_cast<int>(m_steps.size()); }
  const Step& GetStep(int i) const { return m_steps[static_cast<std::size_t>(i)]; }
  // The finished NFA: the records CGrammar::BuildNfa makes.
  const CNfa& Nfa() const { return m_nfa; }

  // The panel's text for step i, e.g.
  //   "A->abB: new chain state bB; edges A -a-> bB, bB -b-> B".
  CString Text(int i) const override;
  // Fills the new, empty `nfa` with what the first `count` steps built
  // (count is clamped to 0 .. Count()); all of them give Nfa() exactly.
  void Apply(int count, CNfa& nfa) const;

  CString BuiltText() const override;
  void BuiltAfter(int count, CAutomaton& built) const override;
  // The NFA construction asks no questions.
  CString Question(int /*i*/) const override { return CString(); }

 private:
  std::vector<Step> m_steps;
  CNfa m_nfa;
  std::vector<CString> m_productions;  // the grammar's production texts, by index

  friend class CNfaStepSink;
};
