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
#include <algorithm>
#include <utility>
#include <vector>

#include "automata/Dfa.h"
#include "automata/minimize/MergeReplay.h"

void CDfa::Minimize() { MergeClasses(FindEquivalentStates()); }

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
