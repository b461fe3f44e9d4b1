// Finding the classes of equivalent DFA states by table filling: the
// textbook method.  Minimize runs the partition refinement
// (PartitionRefinement.cpp), which finds the same classes faster; this one is
// kept because its rounds of marked pairs are the ones a student learns, and
// tests check that both give the same classes.
//
// The idea: two states are distinguishable when some input leads one to
// acceptance and the other not.  Pairs with exactly one final state are
// marked first; then every unmarked pair (j, i) is examined on each symbol:
// if its successor pair is already marked, the pair is marked too, and
// marking a pair marks in turn every pair on its list, the pairs that move
// to it.  What stays unmarked are pairs of equivalent states; their classes
// are what FindEquivalentStatesByTable returns.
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
// - Classes are listed in the order of their lowest position, each in
//   increasing position, as FindEquivalentStates lists them.
//
// Cost: successors are computed once into a position-indexed table
// (O(transitions)); the scan is O(n^2 x symbols) and all marking together
// O(n^2 x symbols); n^2 bits of marks.
//
// Guarantee: two states end in one class exactly when no string leads one to
// acceptance and the other not (a missing transition rejects).
#include <algorithm>
#include <utility>

#include "automata/Dfa.h"
#include "automata/minimize/PairTables.h"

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
  std::vector<char> final(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p) final[static_cast<std::size_t>(p)] = m_states[p].m_bFinal ? 1 : 0;
  const std::vector<char> live = lists.ReachFinal(final);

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
        const bool distinguished = pj < 0 ? live[pi] != 0 : pi < 0 ? live[pj] != 0 : marks.IsMarked(pj, pi);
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
