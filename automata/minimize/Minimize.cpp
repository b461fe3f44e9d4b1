// Minimising a DFA: find the classes of equivalent states (by partition
// refinement, PartitionRefinement.cpp) and merge each into one state.
//
// Merging follows the classic rule: classes in the order of their lowest
// position; within a class the accumulated state is merged with each further
// member in increasing position, so q1, q3, q5 become q1+q3 and then
// q1+q3+q5.  The outcome is exactly that of those MergeStates calls, but each
// class is merged in one step on integer states (MergeReplay.cpp), so a class
// of hundreds of states neither rebuilds ever longer names nor moves its
// transitions again on every merge.  A DFA whose records MergeReplay cannot
// read (names not distinct, say) is merged by the MergeStates calls
// themselves.
//
// Partial DFAs: the subset construction draws no trap state, so a state may
// lack a move.  The minimal DFA is the textbook's, read on the DFA completed
// with a trap state: every missing move leads to it, it is not final and
// loops on every symbol.  The states that can reach no final state are
// equivalent to the trap; drawing them would keep part of the trap and not
// all of it (a dead end with some of its loops), which is neither the
// trimmed nor the complete minimal DFA.  So they are removed with the moves
// into them, and the result is the trimmed minimal DFA, whose missing moves
// again mean the trap.  Only the start state stays when it is dead (the
// language is empty): a DFA needs a start.  A complete DFA has no missing
// move, the trap's class is empty, and nothing is removed: its dead state, if
// any, stays as the complete minimal DFA has it.
//
// Cost: the classes, O(n x symbols x log n); the merges, linear in the
// transitions moved; the trimming, one pass over states and transitions.
#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "automata/Dfa.h"
#include "automata/minimize/MergeReplay.h"
#include "automata/minimize/PairTables.h"
#include "base/Hash.h"

void CDfa::Minimize() {
  std::vector<std::vector<int>> classes = FindEquivalentStates();
  if (IsComplete()) {
    MergeClasses(classes);
    return;
  }
  // The dead states form one class (or are one state alone): the trap's.
  const std::vector<int> dead = DeadStates();
  classes.erase(std::remove_if(classes.begin(), classes.end(),
                               [&](const std::vector<int>& members) {
                                 return std::binary_search(dead.begin(), dead.end(), members[0]);
                               }),
                classes.end());
  MergeAndTrim(classes, dead);
}

bool CDfa::IsComplete() const {
  const std::vector<int> successors = SuccessorTable();
  return std::find(successors.begin(), successors.end(), -1) == successors.end();
}

std::vector<int> CDfa::DeadStates() const {
  const int n = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  std::vector<char> final(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p)
    final[static_cast<std::size_t>(p)] = m_states[static_cast<std::size_t>(p)].m_bFinal ? 1 : 0;
  const std::vector<char> live = CPairLists(n, symbols, SuccessorTable()).ReachFinal(final);
  std::vector<int> dead;
  for (int p = 0; p < n; ++p) {
    if (live[static_cast<std::size_t>(p)] == 0) dead.push_back(p);
  }
  return dead;
}

void CDfa::MergeAndTrim(const std::vector<std::vector<int>>& classes, const std::vector<int>& trapped) {
  // Positions change with the merges; the trapped states are in no class,
  // so their names do not.
  std::unordered_set<CString, CTextHash> gone;
  for (const int p : trapped) {
    if (p >= 0 && p < m_nStates && p < static_cast<int>(m_states.size()))
      gone.insert(m_states[static_cast<std::size_t>(p)].m_strName);
  }
  MergeClasses(classes);
  if (gone.empty()) {
    return;
  }
  std::vector<CTransition> kept;
  for (int t = 0; t < m_transitions.m_nCount && t < static_cast<int>(m_transitions.m_items.size()); ++t) {
    const CTransition& transition = m_transitions.m_items[static_cast<std::size_t>(t)];
    bool touches = gone.count(transition.m_strFrom) != 0;
    for (int k = 0; k < transition.m_nTargets && k < static_cast<int>(transition.m_strTargets.size()); ++k) {
      touches = touches || gone.count(transition.m_strTargets[static_cast<std::size_t>(k)]) != 0;
    }
    if (!touches) kept.push_back(transition);
  }
  std::vector<CState> states;
  for (int p = 0; p < m_nStates && p < static_cast<int>(m_states.size()); ++p) {
    const CState& state = m_states[static_cast<std::size_t>(p)];
    if (gone.count(state.m_strName) == 0 || state.m_strName == m_strStart) states.push_back(state);
  }
  AssignStates(std::move(states));
  m_transitions.Assign(std::move(kept));
}

void CDfa::MergeClasses(const std::vector<std::vector<int>>& classes) {
  if (std::none_of(classes.begin(), classes.end(),
                   [](const std::vector<int>& members) { return members.size() > 1; })) {
    return;  // nothing to merge: leave the DFA exactly as it is
  }
  CMergeReplay replay(*this);
  if (!replay.IsUsable()) {
    MergeClassesByName(classes);
    return;
  }
  for (const std::vector<int>& members : classes) {
    replay.MergeClass(members);
  }
  std::vector<CState> states;
  std::vector<CTransition> transitions;
  replay.GetResult(states, transitions, m_strStart);
  AssignStates(std::move(states));
  m_transitions.Assign(std::move(transitions));
}

void CDfa::MergeClassesByName(const std::vector<std::vector<int>>& classes) {
  // Positions change with every merge; names do not.
  std::vector<CString> names;
  for (int p = 0; p < m_nStates && p < static_cast<int>(m_states.size()); ++p) {
    names.push_back(m_states[p].m_strName);
  }
  const int n = static_cast<int>(names.size());
  for (const std::vector<int>& members : classes) {
    if (members.empty() || members[0] < 0 || members[0] >= n) {
      continue;
    }
    CString accumulated = names[members[0]];
    for (size_t m = 1; m < members.size(); ++m) {
      if (members[m] < 0 || members[m] >= n) {
        continue;
      }
      const int first = FindState(accumulated);
      const int second = FindState(names[members[m]]);
      if (first < 0 || second < 0 || first == second) {
        continue;
      }
      MergeStates(first, second);
      accumulated += "+" + names[members[m]];
    }
  }
}
