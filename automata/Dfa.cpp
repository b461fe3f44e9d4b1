// The DFA record: its name generator, successors, and the merging of two
// states.
//
// MergeStates works by name, as every transition does: it appends the merged
// state, replaces every transition into either state (probing the old
// positions in order, each on every symbol, the first state before the
// second) by one into the merged state, then every transition out of either
// state by one out of the merged state, and finally removes the two old
// states, the higher position first.  A replaced transition is removed from
// its place and the replacement appended at the end of the table, so the
// table's order after a merge is fully determined.  When the start state is
// one of the two, the merged state becomes the start state; otherwise the
// DFA would be left with no start state at all.  One call costs
// O(states x symbols) index probes plus O(table) per moved transition;
// Minimize replays whole runs of merges faster (MergeReplay).
#include "automata/Dfa.h"

#include <algorithm>
#include <unordered_map>

#include "base/Hash.h"

CString CDfa::NextStateName() {
  CString name = "q";
  if (m_nNameTens != 0) {
    name += std::to_string(m_nNameTens);
  }
  name += std::to_string(m_nNameUnits);
  if (m_nNameUnits == 9) {
    m_nNameUnits = 0;
    ++m_nNameTens;
  } else {
    ++m_nNameUnits;
  }
  return name;
}

int CDfa::Successor(int position, char symbol) const {
  if (position < 0 || position >= m_nStates || position >= static_cast<int>(m_states.size())) {
    return -1;
  }
  const CString& from = m_states[position].m_strName;
  const CTransitionTable& table = m_transitions;
  const int count = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  int lowest = -1;
  for (int e = 0; e < count; ++e) {
    const CTransition& entry = table.m_items[e];
    if (entry.m_chSymbol != symbol || entry.m_strFrom != from) {
      continue;
    }
    const int targets = std::min(entry.m_nTargets, static_cast<int>(entry.m_strTargets.size()));
    for (int t = 0; t < targets; ++t) {
      const int at = FindState(entry.m_strTargets[t]);
      if (at >= 0 && (lowest < 0 || at < lowest)) {
        lowest = at;
      }
    }
  }
  return lowest;
}

std::vector<int> CDfa::SuccessorTable() const {
  const int states = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  std::vector<int> successors(static_cast<size_t>(states) * symbols, -1);
  // Every position holding a name, and every alphabet index of a symbol.
  std::unordered_map<CString, std::vector<int>, CTextHash> positions;
  for (int i = 0; i < states; ++i) {
    positions[m_states[i].m_strName].push_back(i);
  }
  std::vector<std::vector<int>> symbolIndexes(256);
  for (int c = 0; c < symbols; ++c) {
    symbolIndexes[static_cast<unsigned char>(m_symbols[c])].push_back(c);
  }
  const CTransitionTable& table = m_transitions;
  const int count = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  for (int e = 0; e < count; ++e) {
    const CTransition& entry = table.m_items[e];
    const auto& indexes = symbolIndexes[static_cast<unsigned char>(entry.m_chSymbol)];
    const auto from = positions.find(entry.m_strFrom);
    if (indexes.empty() || from == positions.end()) {
      continue;
    }
    const int targets = std::min(entry.m_nTargets, static_cast<int>(entry.m_strTargets.size()));
    for (int t = 0; t < targets; ++t) {
      const auto to = positions.find(entry.m_strTargets[t]);
      if (to == positions.end()) {
        continue;
      }
      const int target = to->second.front();  // the lowest position with that name
      for (int p : from->second) {
        for (int c : indexes) {
          int& slot = successors[static_cast<size_t>(p) * symbols + c];
          if (slot < 0 || target < slot) {
            slot = target;
          }
        }
      }
    }
  }
  return successors;
}

void CDfa::RemoveState(int position) { EraseState(position); }

void CDfa::MergeStates(int first, int second) {
  const int n = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  if (first < 0 || second < 0 || first >= n || second >= n || first == second) {
    return;
  }
  const CString oldNames[2] = {m_states[first].m_strName, m_states[second].m_strName};
  const CString merged = oldNames[0] + "+" + oldNames[1];
  AppendState(merged, m_states[first].m_bFinal);
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));

  // Transitions into either state; one between the two becomes a loop.
  for (int k = 0; k < n; ++k) {
    const CString from = m_states[k].m_strName;
    const CString& replacementFrom = (k == first || k == second) ? merged : from;
    for (int c = 0; c < symbols; ++c) {
      for (const CString& old : oldNames) {
        if (HasTransition(from, m_symbols[c], old)) {
          m_transitions.Remove(from, m_symbols[c], old);
          m_transitions.Add(replacementFrom, m_symbols[c], 1, &merged);
        }
      }
    }
  }
  // Transitions out of either state.
  for (int k = 0; k < n; ++k) {
    const CString to = m_states[k].m_strName;
    for (int c = 0; c < symbols; ++c) {
      for (const CString& old : oldNames) {
        if (HasTransition(old, m_symbols[c], to)) {
          m_transitions.Remove(old, m_symbols[c], to);
          m_transitions.Add(merged, m_symbols[c], 1, &to);
        }
      }
    }
  }
  if (m_strStart == oldNames[0] || m_strStart == oldNames[1]) {
    m_strStart = merged;
  }
  RemoveState(std::max(first, second));
  RemoveState(std::min(first, second));
}
