// Replaying state merges on integers.
//
// MergeStates moves transitions by name: every transition into either merged
// state, met in the order of its from-state's position, then its symbol,
// then first state before second, is removed and its replacement appended;
// then the same for transitions out of either state, ordered by target.  The
// table's final order is therefore: the surviving original entries in their
// order, then the appended ones in the order they were appended.  Here every
// state is an integer id and every entry a triple of integers; an entry
// never changes, it dies and a new one is created at the end, so ordering the
// live entries by creation reproduces the table exactly.  Which transitions a
// merge moves is fixed before it starts (additions always involve the new
// state, which no probe asks about), so collecting and sorting them equals
// the probing loops.
//
// Why: on a 1000-state DFA with a class of hundreds of equivalent states,
// merging by name rebuilds ever longer names (q1+q3+...+q999) on every
// transition it moves, and probes every position on every symbol per merge.
// Here a merge costs the number of transitions it moves (times a log for the
// sort) plus O(states) to renumber positions; names are built once at the
// end.  Tests compare the outcome with the MergeStates calls it stands for.
#include "automata/MergeReplay.h"

#include <algorithm>
#include <tuple>

#include "automata/Dfa.h"

CMergeReplay::CMergeReplay(const CDfa& dfa) {
  const int n = dfa.m_nStates;
  const int symbols = dfa.m_nSymbols;
  const CTransitionTable& table = dfa.m_transitions;
  if (n < 0 || n != static_cast<int>(dfa.m_states.size()) || symbols < 0 ||
      symbols != static_cast<int>(dfa.m_symbols.size()) || table.m_nCount < 0 ||
      table.m_nCount != static_cast<int>(table.m_items.size())) {
    m_bUsable = false;
    return;
  }
  std::unordered_map<CString, int> ids;
  for (int p = 0; p < n; ++p) {
    const CString& name = dfa.m_states[p].m_strName;
    if (name.find('+') != CString::npos || !ids.emplace(name, p).second) {
      m_bUsable = false;
      return;
    }
  }
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
  for (int c = 0; c < symbols; ++c) {
    int& slot = symbolIndex[static_cast<unsigned char>(dfa.m_symbols[c])];
    if (slot >= 0) {
      m_bUsable = false;
      return;
    }
    slot = c;
  }

  m_nOriginal = m_nIds = n;
  m_original = dfa.m_states;
  m_symbols = dfa.m_symbols;
  m_strStart = dfa.m_strStart;
  const auto start = ids.find(dfa.m_strStart);
  m_nStart = start == ids.end() ? -1 : start->second;
  m_in.resize(2 * static_cast<size_t>(n));
  m_out.resize(2 * static_cast<size_t>(n));
  m_position.assign(2 * static_cast<size_t>(n), -1);
  m_final.assign(2 * static_cast<size_t>(n), false);
  m_parents.assign(2 * static_cast<size_t>(n), {-1, -1});
  for (int p = 0; p < n; ++p) {
    m_order.push_back(p);
    m_position[p] = p;
    m_final[p] = dfa.m_states[p].m_bFinal;
  }
  for (const CTransition& entry : table.m_items) {
    if (entry.m_nTargets != 1 || entry.m_strTargets.empty()) {
      m_bUsable = false;
      return;
    }
    const auto from = ids.find(entry.m_strFrom);
    const auto to = ids.find(entry.m_strTargets[0]);
    const int symbol = symbolIndex[static_cast<unsigned char>(entry.m_chSymbol)];
    if (from == ids.end() || to == ids.end() || symbol < 0 ||
        m_alive.count(Key(from->second, symbol, to->second)) != 0) {
      m_bUsable = false;
      return;
    }
    AddEntry(from->second, symbol, to->second);
  }
}

std::uint64_t CMergeReplay::Key(int from, int symbol, int to) const {
  const std::uint64_t ids = 2 * static_cast<std::uint64_t>(m_nOriginal) + 1;
  return (static_cast<std::uint64_t>(from) * m_symbols.size() + symbol) * ids + to;
}

void CMergeReplay::AddEntry(int from, int symbol, int to) {
  const auto [slot, added] = m_alive.emplace(Key(from, symbol, to), static_cast<int>(m_entries.size()));
  if (!added) {
    return;  // an equal transition is stored already
  }
  m_in[to].push_back(slot->second);
  m_out[from].push_back(slot->second);
  m_entries.push_back(Entry{from, symbol, to, true});
}

void CMergeReplay::KillEntry(int entry) {
  Entry& dead = m_entries[entry];
  dead.alive = false;
  m_alive.erase(Key(dead.from, dead.symbol, dead.to));
}

std::vector<CMergeReplay::Probe> CMergeReplay::Collect(const std::vector<std::vector<int>>& lists,
                                                       int first, int second,
                                                       bool incoming) const {
  std::vector<Probe> probes;
  const int merged[2] = {first, second};
  for (int which = 0; which < 2; ++which) {
    for (int e : lists[merged[which]]) {
      const Entry& entry = m_entries[e];
      if (entry.alive) {
        const int other = incoming ? entry.from : entry.to;
        probes.push_back(Probe{m_position[other], entry.symbol, which, e});
      }
    }
  }
  std::sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) {
    return std::tie(a.position, a.symbol, a.which) < std::tie(b.position, b.symbol, b.which);
  });
  return probes;
}

int CMergeReplay::Merge(int first, int second) {
  if (!m_bUsable || first < 0 || second < 0 || first >= m_nIds || second >= m_nIds ||
      first == second || m_position[first] < 0 || m_position[second] < 0) {
    return first;
  }
  const int merged = m_nIds++;
  m_position[merged] = static_cast<int>(m_order.size());
  m_order.push_back(merged);
  m_final[merged] = m_final[first];
  m_parents[merged] = {first, second};

  // Into either state; from either state it becomes a loop.
  for (const Probe& probe : Collect(m_in, first, second, true)) {
    const int from = m_entries[probe.entry].from;
    KillEntry(probe.entry);
    AddEntry(from == first || from == second ? merged : from, probe.symbol, merged);
  }
  // Out of either state (none of these leads to either any more).
  for (const Probe& probe : Collect(m_out, first, second, false)) {
    const int to = m_entries[probe.entry].to;
    KillEntry(probe.entry);
    AddEntry(merged, probe.symbol, to);
  }
  if (m_nStart == first || m_nStart == second) {
    m_nStart = merged;
  }
  m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                               [&](int id) { return id == first || id == second; }),
                m_order.end());
  for (int p = 0; p < static_cast<int>(m_order.size()); ++p) {
    m_position[m_order[p]] = p;
  }
  m_position[first] = m_position[second] = -1;
  for (int gone : {first, second}) {
    std::vector<int>().swap(m_in[gone]);
    std::vector<int>().swap(m_out[gone]);
  }
  return merged;
}

void CMergeReplay::GetResult(std::vector<CState>& states, std::vector<CTransition>& transitions,
                             CString& start) const {
  // Merged ids come after both their parts, so one pass in id order names them all.
  std::vector<CString> names(m_nIds);
  for (int id = 0; id < m_nIds; ++id) {
    names[id] = id < m_nOriginal
                    ? m_original[id].m_strName
                    : names[m_parents[id].first] + "+" + names[m_parents[id].second];
  }
  states.clear();
  for (int id : m_order) {
    if (id < m_nOriginal) {
      states.push_back(m_original[id]);
    } else {
      CState state;
      state.m_strName = names[id];
      state.m_bFinal = m_final[id];
      states.push_back(state);
    }
  }
  transitions.clear();
  for (const Entry& entry : m_entries) {
    if (entry.alive) {
      CTransition transition;
      transition.Set(names[entry.from], m_symbols[entry.symbol], 1, &names[entry.to]);
      transitions.push_back(std::move(transition));
    }
  }
  start = m_nStart >= 0 ? names[m_nStart] : m_strStart;
}
