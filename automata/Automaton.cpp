// The shared automaton record.
//
// Lookups by name behave as scans from position 0 that take the first match,
// but go through an index of positions by name hash (the shared
// open-addressing table, base/OpenTable.h), so building an NFA
// of 25000 chain states stays linear.  The index is a cache: it is rebuilt
// whenever the state count is not the one it describes, and every candidate
// is checked against the state's name.
#include "automata/Automaton.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Hash.h"

std::uint64_t CAutomaton::NameHash(const CString& name) { return HashText(name); }

// Positions are taken only below both m_nStates and the vector's size, so a count larger than the
// vector never reads past it; the unclamped count is then recorded so the next lookup treats the
// index as current.
void CAutomaton::RebuildStateIndex() const {
  const int used = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  m_stateIndex.Clear();
  m_stateIndex.Reserve(static_cast<std::size_t>(used));
  for (int i = 0; i < used; ++i) {
    m_stateIndex.Insert({NameHash(m_states[i].m_strName), i});
  }
  m_nIndexedStates = m_nStates;
}

int CAutomaton::FindState(const CString& name) const { return FindState(name, NameHash(name)); }

// Every slot in the hash's run is visited and the lowest matching position is kept, because
// AssignStates can bring in one name at several positions and the run's order does not follow
// position; a slot at or beyond `used` is left over from an older state list and is skipped.
int CAutomaton::FindState(const CString& name, std::uint64_t hash) const {
  if (m_nIndexedStates != m_nStates) {
    RebuildStateIndex();
  }
  const int used = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  int lowest = -1;
  m_stateIndex.ForEachInRun(hash, [&](const CHashedPosition& slot) {
    const int at = slot.position;
    if (slot.hash == hash && at < used && (lowest < 0 || at < lowest) && m_states[at].m_strName == name) {
      lowest = at;
    }
  });
  return lowest;
}

void CAutomaton::AppendState(const CString& name, bool final) { AppendState(name, final, NameHash(name)); }

// The vector is cut back to the states in use, so the new state lands at position m_nStates: with
// 3 in use and 5 stored, the vector becomes 4 long and the new state takes position 3. The index
// is extended in place only while it is current; otherwise the next FindState rebuilds it, new
// state included.
void CAutomaton::AppendState(CString name, bool final, std::uint64_t hash) {
  m_nStates = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  m_states.resize(m_nStates);
  m_states.emplace_back();
  m_states.back().m_strName = std::move(name);
  m_states.back().m_bFinal = final;
  if (m_nIndexedStates == m_nStates) {
    m_stateIndex.Insert({hash, m_nStates});
    ++m_nIndexedStates;
  }
  ++m_nStates;
}

// An out-of-range position changes nothing, and the index is kept as it is.
void CAutomaton::EraseState(int position) {
  if (position < 0 || position >= m_nStates || position >= static_cast<int>(m_states.size())) {
    return;
  }
  m_states.erase(m_states.begin() + position);
  m_nStates = static_cast<int>(m_states.size());
  m_nIndexedStates = -1;  // positions after `position` have moved
}

// Nothing checks the names for duplicates; -1 makes the next lookup rebuild the index.
void CAutomaton::AssignStates(std::vector<CState> states) {
  m_states = std::move(states);
  m_nStates = static_cast<int>(m_states.size());
  m_nIndexedStates = -1;
}

void CAutomaton::Reserve(int states, int transitions) {
  m_states.reserve(states);
  m_stateIndex.Reserve(static_cast<std::size_t>(std::max(states, 0)));
  m_transitions.Reserve(transitions);
}

void CAutomaton::AddState(const CString& name) {
  const std::uint64_t hash = NameHash(name);
  if (FindState(name, hash) < 0) {
    AppendState(name, false, hash);
  }
}

// A name already present returns its existing position and appends nothing; otherwise the new
// state is last, at m_nStates - 1 once AppendState has counted it.
int CAutomaton::AddState(CString&& name, std::uint64_t hash) {
  const int at = FindState(name, hash);
  if (at >= 0) {
    return at;
  }
  AppendState(std::move(name), false, hash);
  return m_nStates - 1;
}

// Only symbols in use are searched, and stored ones past m_nSymbols are dropped, so the new symbol
// lands at position m_nSymbols.
void CAutomaton::AddSymbol(char symbol) {
  m_nSymbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  if (std::find(m_symbols.begin(), m_symbols.begin() + m_nSymbols, symbol) != m_symbols.begin() + m_nSymbols) {
    return;
  }
  m_symbols.resize(m_nSymbols);
  m_symbols.push_back(symbol);
  ++m_nSymbols;
}

bool CAutomaton::SetStartState(const CString& name) {
  if (FindState(name) < 0) {
    return false;
  }
  m_strStart = name;
  return true;
}

// The flag goes only on the lowest-positioned state of that name; the IsFinalState check keeps a
// second call from listing the name twice.
bool CAutomaton::SetFinalState(const CString& name) {
  const int at = FindState(name);
  if (at < 0) {
    return false;
  }
  m_states[at].m_bFinal = true;
  if (!IsFinalState(name)) {
    m_nFinals = std::clamp(m_nFinals, 0, static_cast<int>(m_strFinals.size()));
    m_strFinals.resize(m_nFinals);
    m_strFinals.push_back(name);
    ++m_nFinals;
  }
  return true;
}

bool CAutomaton::AddTransition(const CString& from, char symbol, int count, const CString* targets) {
  if (FindState(from) < 0) {
    return false;
  }
  m_transitions.Add(from, symbol, count, targets);
  return true;
}

// The lookup uses `fromHash` as given, so a hash that is not NameHash(from) misses the state and
// returns false.
bool CAutomaton::AddTransition(const CString& from, std::uint64_t fromHash, char symbol, const CString& to,
                               std::uint64_t toHash) {
  if (FindState(from, fromHash) < 0) {
    return false;
  }
  m_transitions.AddSingle(from, fromHash, symbol, to, toHash);
  return true;
}

// A linear scan over the listed names, clamped to the vector's size.
bool CAutomaton::IsFinalState(const CString& name) const {
  const int used = std::clamp(m_nFinals, 0, static_cast<int>(m_strFinals.size()));
  return std::find(m_strFinals.begin(), m_strFinals.begin() + used, name) != m_strFinals.begin() + used;
}
