// The text form of an automaton (see AutomatonText.h for its lines).
#include "automata/AutomatonText.h"

#include <algorithm>

namespace {

// Clamps a stored count to the vector's real size, so loops never index past the items or run on a
// negative count: count 5 over 3 items gives 3, count -1 gives 0.
template <typename T>
int Used(int count, const std::vector<T>& items) {
  return std::clamp(count, 0, static_cast<int>(items.size()));
}

}  // namespace

CString ToText(const CAutomaton& automaton) {
  CString text = "symbols";
  for (int c = 0; c < Used(automaton.m_nSymbols, automaton.m_symbols); ++c) {
    text += ' ';
    text += automaton.m_symbols[c];
  }
  text += '\n';
  for (int i = 0; i < Used(automaton.m_nStates, automaton.m_states); ++i) {
    const CState& state = automaton.m_states[i];
    text += "state " + state.m_strName;
    // The start flag comes from comparing the state's name with the start name, not from a field
    // of the state.
    if (automaton.IsStartState(state.m_strName)) {
      text += " start";
    }
    if (state.m_bFinal) {
      text += " final";
    }
    text += '\n';
  }
  text += automaton.m_strStart.empty() ? "start\n" : "start " + automaton.m_strStart + "\n";
  text += "finals";
  for (int i = 0; i < Used(automaton.m_nFinals, automaton.m_strFinals); ++i) {
    text += " " + automaton.m_strFinals[i];
  }
  text += '\n';
  const CTransitionTable& table = automaton.m_transitions;
  for (int e = 0; e < Used(table.m_nCount, table.m_items); ++e) {
    const CTransition& entry = table.m_items[e];
    // Builds lines such as "S -a-> bA", the symbol between the dashes and each target after the
    // arrow.
    text += entry.m_strFrom + " -" + entry.m_chSymbol + "->";
    for (int t = 0; t < Used(entry.m_nTargets, entry.m_strTargets); ++t) {
      text += " " + entry.m_strTargets[t];
    }
    text += '\n';
  }
  return text;
}

CString ToText(const CDfa& dfa) {
  // The base text comes first, so "truncated" stays the last line.
  CString text = ToText(static_cast<const CAutomaton&>(dfa));
  if (dfa.m_bTruncated) {
    text += "truncated\n";
  }
  return text;
}
