// Merging classes of equivalent states on integers.
//
// MergeStates moves transitions by name: every transition into either of the
// two states, met in the order of its from-state's position, then its
// symbol, then first state before second, is removed and its replacement
// appended; then the same for the transitions out of either state, ordered
// by target.  The table's order is therefore: the untouched entries in their
// order, then the appended ones in the order they were appended.
//
// A class q1, q3, q5 is merged as q1+q3, then q1+q3 with q5.  Every
// transition a merge appends involves its new state, so the next merge of
// the class, which moves every transition into or out of that state, removes
// it again.  Only the class's last merge decides where its transitions end
// up, and that merge sees the class's transitions as they first were, with
// the members merged so far standing for the accumulated state: at the end
// of the row of states, after all others (or in its own place when the
// class has two members).  So a class is merged in one step: its
// transitions are collected, ordered by the last merge's probe order
// (from-position, symbol, accumulated state before last member; for those
// leaving the class, target position instead of from-position), removed,
// and their replacements appended, each once.  Entries never change here:
// they die and new ones are created at the end, so the live entries in order
// of creation are the table.
//
// Why: merging by name, a class of hundreds of states rebuilds ever longer
// names (q1+q3+...+q999) on every transition it moves, and moves every
// transition of the accumulated state on every merge.  Here a class costs the
// number of its transitions (times a log for sorting) plus O(states) to
// renumber positions; names are built once at the end.  Tests compare the
// outcome with the MergeStates calls it stands for.
#include "automata/minimize/MergeReplay.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "automata/Dfa.h"
#include "base/Hash.h"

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
  std::unordered_map<CString, int, CTextHash> ids;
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

  m_nOriginal = n;
  m_original = dfa.m_states;
  m_symbols = dfa.m_symbols;
  m_strStart = dfa.m_strStart;
  const auto start = ids.find(dfa.m_strStart);
  m_nStart = start == ids.end() ? -1 : start->second;
  for (int p = 0; p < n; ++p) {
    NewId();
  }
  std::vector<std::tuple<int, int, int>> triples;  // to find an entry stored twice
  for (int p = 0; p < n; ++p) {
    m_order.push_back(p);
    m_position[p] = p;
    m_final[p] = dfa.m_states[p].m_bFinal;
    m_parts[p] = {p};
  }
  for (const CTransition& entry : table.m_items) {
    if (entry.m_nTargets != 1 || entry.m_strTargets.empty()) {
      m_bUsable = false;
      return;
    }
    const auto from = ids.find(entry.m_strFrom);
    const auto to = ids.find(entry.m_strTargets[0]);
    const int symbol = symbolIndex[static_cast<unsigned char>(entry.m_chSymbol)];
    if (from == ids.end() || to == ids.end() || symbol < 0) {
      m_bUsable = false;
      return;
    }
    AddEntry(from->second, symbol, to->second);
    triples.emplace_back(from->second, symbol, to->second);
  }
  std::sort(triples.begin(), triples.end());
  if (std::adjacent_find(triples.begin(), triples.end()) != triples.end()) {
    m_bUsable = false;
  }
}

int CMergeReplay::NewId() {
  const int id = static_cast<int>(m_position.size());
  m_in.emplace_back();
  m_out.emplace_back();
  m_position.push_back(-1);
  m_final.push_back(false);
  m_parts.emplace_back();
  m_addedInto.resize(m_addedInto.size() + m_symbols.size(), -1);
  m_addedOutOf.resize(m_addedOutOf.size() + m_symbols.size(), -1);
  return id;
}

void CMergeReplay::AddEntry(int from, int symbol, int to) {
  const int entry = static_cast<int>(m_entries.size());
  m_in[to].push_back(entry);
  m_out[from].push_back(entry);
  m_entries.push_back(Entry{from, symbol, to, true});
}

void CMergeReplay::AddOnce(std::vector<int>& stamps, int other, int merged, int from, int symbol, int to) {
  int& stamp = stamps[static_cast<size_t>(other) * m_symbols.size() + symbol];
  if (stamp != merged) {
    stamp = merged;
    AddEntry(from, symbol, to);
  }
}

void CMergeReplay::MergeClass(const std::vector<int>& given) {
  const int ids = static_cast<int>(m_position.size());
  const auto isState = [&](int id) { return id >= 0 && id < m_nOriginal && m_position[id] >= 0; };
  if (!m_bUsable || given.empty() || !isState(given[0])) {
    return;
  }
  // The members the MergeStates calls would merge, and which of them is
  // the last: the accumulated state stands for the others.
  std::vector<int> members{given[0]};
  std::vector<char> inClass(ids, 0);
  inClass[given[0]] = 1;
  for (size_t m = 1; m < given.size(); ++m) {
    if (isState(given[m]) && !inClass[given[m]]) {
      inClass[given[m]] = 1;
      members.push_back(given[m]);
    }
  }
  if (members.size() < 2) {
    return;
  }
  const int last = members.back();
  const int merged = NewId();
  // Where the last merge finds a member: the last member in its place; the
  // accumulated state after every other state, or, with two members, in the
  // first member's place.
  const int accumulatedRank = members.size() == 2 ? m_position[members[0]] : std::numeric_limits<int>::max();
  const auto rank = [&](int id) { return !inClass[id] || id == last ? m_position[id] : accumulatedRank; };
  const auto which = [&](int id) { return id == last ? 1 : 0; };
  // Removes the live transitions of `lists` (into or out of the members)
  // and gives them in the last merge's probe order, ranked by their other
  // end.
  const auto take = [&](const std::vector<std::vector<int>>& lists, bool incoming) {
    std::vector<Probe> probes;
    for (int member : members) {
      for (int e : lists[member]) {
        Entry& entry = m_entries[e];
        if (entry.alive) {
          probes.push_back(Probe{rank(incoming ? entry.from : entry.to), entry.symbol, which(member), e});
          entry.alive = false;
        }
      }
    }
    std::sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) {
      return std::tie(a.rank, a.symbol, a.which) < std::tie(b.rank, b.symbol, b.which);
    });
    return probes;
  };
  // Into the class; from inside it they become loops.
  for (const Probe& probe : take(m_in, true)) {
    const int from = inClass[m_entries[probe.entry].from] ? merged : m_entries[probe.entry].from;
    AddOnce(m_addedInto, from, merged, from, probe.symbol, merged);
  }
  // Out of the class (those within it are gone already).
  for (const Probe& probe : take(m_out, false)) {
    const int to = m_entries[probe.entry].to;
    AddOnce(m_addedOutOf, to, merged, merged, probe.symbol, to);
  }

  m_final[merged] = m_final[members[0]];
  if (m_nStart >= 0 && inClass[m_nStart]) {
    m_nStart = merged;
  }
  for (int member : members) {
    m_parts[merged].insert(m_parts[merged].end(), m_parts[member].begin(), m_parts[member].end());
    m_position[member] = -1;
    std::vector<int>().swap(m_in[member]);
    std::vector<int>().swap(m_out[member]);
  }
  m_order.erase(std::remove_if(m_order.begin(), m_order.end(), [&](int id) { return inClass[id]; }), m_order.end());
  m_order.push_back(merged);
  for (int p = 0; p < static_cast<int>(m_order.size()); ++p) {
    m_position[m_order[p]] = p;
  }
}

void CMergeReplay::GetResult(std::vector<CState>& states, std::vector<CTransition>& transitions, CString& start) const {
  std::vector<CString> names(m_position.size());
  for (int id : m_order) {
    for (int part : m_parts[id]) {
      names[id] += (names[id].empty() ? "" : "+") + m_original[part].m_strName;
    }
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
