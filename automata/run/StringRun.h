// One string run on an automaton, step by step: the set of states reached
// after each symbol read, the moves that led there, and the verdict.
//
// Step k is the moment after the first k symbols were read; step 0 is the
// start.  A run reads until the input ends or a symbol cannot be read: the
// symbol is not in the automaton's alphabet, or no state of the current set
// moves on it.  It then stops before that symbol, so the last step always
// shows where the run was when it ended.
#pragma once

#include <memory>
#include <vector>

#include "automata/run/RunAutomaton.h"
#include "grammar/Types.h"

class CStringRun {
 public:
  enum class Outcome {
    EndedInFinal,   // accepted: the whole input read, a final state reached
    EndedNotFinal,  // rejected: the whole input read, no state of the set final
    NoMove,         // rejected: no state of the set moves on the next symbol
    UnknownSymbol,  // rejected: the next symbol is not in the alphabet
    NoStartState,   // rejected: the automaton has no start state
  };

  // Runs `input` on `automaton` to its end at once.  The input "@" alone is
  // the empty string, as everywhere in Orvex ('@' is never a terminal).
  CStringRun(std::shared_ptr<const CRunAutomaton> automaton, const CString& input);

  const CRunAutomaton& GetAutomaton() const { return *m_pAutomaton; }
  // The symbols to read ("@" given: empty).
  const CString& GetInput() const { return m_strInput; }
  // The last step: the number of symbols read when the run ended.  Equal to
  // the input's length unless a symbol could not be read.
  int GetLastStep() const { return static_cast<int>(m_sets.size()) - 1; }
  // The positions of the states the run is in at `step` (0 ... GetLastStep()),
  // ascending.  Empty only at step 0 of an automaton without a start state.
  const std::vector<int>& GetStates(int step) const { return m_sets[static_cast<std::size_t>(step)]; }
  // The moves taken from step - 1 to `step`, ordered by source, symbol and
  // target; none at step 0.
  std::vector<CRunMove> GetMovesInto(int step) const;

  Outcome GetOutcome() const { return m_outcome; }
  bool IsAccepted() const { return m_outcome == Outcome::EndedInFinal; }
  // The verdict with its reason, for the student:
  //   "Accepted: ended in final state q2."
  //   "Rejected: ended in state q1, which is not final."
  //   "Rejected: no transition on b from state q1."
  //   "Rejected: x is not a symbol of this automaton."
  //   "Rejected: the automaton has no start state."
  // An NFA's set is named whole ("ended in states S, A, none of them
  // final"), with a long set cut short after its first names.
  CString GetVerdictText() const;
  // The names of the states at `step`, separated by ", "; after `limit`
  // names the rest is summed up as "... (n states)".
  CString DescribeStates(int step, int limit = 8) const;

 private:
  std::shared_ptr<const CRunAutomaton> m_pAutomaton;
  CString m_strInput;
  std::vector<std::vector<int>> m_sets;  // m_sets[k]: the states at step k
  Outcome m_outcome = Outcome::NoStartState;
};
