// Minimisation by table filling: the textbook method, kept beside the
// partition refinement that Minimize uses (PartitionRefinement.cpp) so that
// tests can show both give the same classes.
//
// The idea: two states are distinguishable when some input leads one to
// acceptance and the other not.  Pairs with exactly one final state are
// marked first; then every unmarked pair (j, i) is examined on each symbol:
// if its successor pair is already marked, the pair is marked too, and
// marking a pair marks in turn every pair on its list, the pairs that move
// to it.  What stays unmarked are pairs of equivalent states, and each class
// of equivalent states is merged into one state.
//
// Where we depart from the textbook:
// - The DFA of the subset construction has no dead state, so a state may
//   have no successor on a symbol.  A missing transition leads to an
//   implicit dead state: non-final, looping on every symbol, never drawn and
//   never merged.  A pair whose successors are a real state p and the dead
//   state is therefore distinguishable exactly when p can reach a final
//   state; two missing successors are equal.
// - Each unordered pair is examined once (marks are symmetric, and the list
//   of a pair is filed under the same key in either orientation, so the
//   mirrored examination adds nothing), and the lists come from the inverted
//   successor table (PairTables.h).  MarkPair walks them with an explicit
//   stack rather than recursion, which could nest a million deep.  The set of
//   marked pairs, the only thing the rest reads, is the same.
// - Classes are merged in the order of their lowest position; within a class
//   the accumulated state is merged with each further member in increasing
//   position, so q1, q3, q5 become q1+q3 and then q1+q3+q5.
//
// Cost: successors are computed once into a position-indexed table
// (O(transitions)); the scan is O(n^2 x symbols) and all marking together
// O(n^2 x symbols); n^2 bits of marks.  Each class is merged in one step on
// integer states (MergeReplay), with the exact outcome of its MergeStates
// calls, so a class of hundreds of states neither rebuilds ever longer names
// nor moves its transitions again on every merge.
//
// Guarantee: the result accepts exactly the strings the DFA accepted (a
// missing transition rejects), and no two of its states are equivalent, so
// it has as many states as the classes of the DFA completed with a dead
// state that hold at least one real state.
#include <algorithm>
#include <utility>

#include "automata/Dfa.h"
#include "automata/MergeReplay.h"
#include "automata/PairTables.h"

void CDfa::MarkPair(int a, int b, CPairMarks& marks, const CPairLists& lists) {
  if (marks.IsMarked(a, b)) {
    return;
  }
  marks.Mark(a, b);
  // Invariant: every pair on the stack is marked and its list not yet walked.
  std::vector<std::pair<int, int>> stack{{a, b}};
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    for (int c = 0; c < lists.Symbols(); ++c) {
      for (const int* u = lists.Begin(c, x); u != lists.End(c, x); ++u) {
        for (const int* v = lists.Begin(c, y); v != lists.End(c, y); ++v) {
          if (*u != *v && !marks.IsMarked(*u, *v)) {
            marks.Mark(*u, *v);
            stack.emplace_back(*u, *v);
          }
        }
      }
    }
  }
}

std::vector<std::vector<int>> CDfa::FindEquivalentStatesByTable() const {
  const int n = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  const std::vector<int> successors = SuccessorTable();
  const CPairLists lists(n, symbols, successors);

  // The states that can reach a final state: those distinguishable from the
  // implicit dead state.  Found backwards from the final states.
  std::vector<bool> live(n, false);
  std::vector<int> pending;
  for (int p = 0; p < n; ++p) {
    if (m_states[p].m_bFinal) {
      live[p] = true;
      pending.push_back(p);
    }
  }
  while (!pending.empty()) {
    const int x = pending.back();
    pending.pop_back();
    for (int c = 0; c < symbols; ++c) {
      for (const int* u = lists.Begin(c, x); u != lists.End(c, x); ++u) {
        if (!live[*u]) {
          live[*u] = true;
          pending.push_back(*u);
        }
      }
    }
  }

  CPairMarks marks(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      if (m_states[i].m_bFinal != m_states[j].m_bFinal) {
        marks.Mark(j, i);
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      if (marks.IsMarked(j, i)) {
        continue;
      }
      for (int c = 0; c < symbols; ++c) {
        const int pj = successors[static_cast<size_t>(j) * symbols + c];
        const int pi = successors[static_cast<size_t>(i) * symbols + c];
        if (pj == pi) {
          continue;
        }
        const bool distinguished = pj < 0   ? live[pi]
                                   : pi < 0 ? live[pj]
                                            : marks.IsMarked(pj, pi);
        if (distinguished) {
          MarkPair(j, i, marks, lists);
          break;
        }
      }
    }
  }

  // Unmarked pairs are equivalent, and equivalence is transitive, so each
  // class is its lowest state and the unmarked states after it.
  std::vector<std::vector<int>> classes;
  std::vector<bool> placed(n, false);
  for (int i = 0; i < n; ++i) {
    if (placed[i]) {
      continue;
    }
    std::vector<int> members{i};
    for (int j = i + 1; j < n; ++j) {
      if (!placed[j] && !marks.IsMarked(i, j)) {
        placed[j] = true;
        members.push_back(j);
      }
    }
    if (members.size() > 1) {
      classes.push_back(std::move(members));
    }
  }
  return classes;
}

void CDfa::Minimize() {
  MergeClasses(FindEquivalentStates());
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
