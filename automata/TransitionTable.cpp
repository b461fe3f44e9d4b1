// The transition table.
//
// Entries keep the order in which they were added; Remove closes the gap by
// moving the later entries down, so every later loop sees the same order as
// the table was built in.  Lookups "take the first entry that matches", as a
// scan from position 0 would.
//
// Where we depart from a bare scan: two hash indexes over (from, symbol, to)
// triples answer Contains and the duplicate test of Add in O(1), which keeps
// building a 25000-transition NFA linear and lets the diagrams ask
// HasTransition for every triple cheaply.  Since Add never stores a one-target
// entry twice, a one-target triple names at most one entry, so Remove only
// scans when the entry exists.  Multi-target transitions (never created by
// Orvex itself) fall back to scans.  Marks are a separate array indexed by
// position: moving entries never moves marks.
#include "automata/TransitionTable.h"

#include <algorithm>
#include <functional>

size_t CTransitionTable::KeyHash::operator()(const Key& key) const {
  const std::hash<CString> hash;
  size_t h = hash(key.from);
  h ^= hash(key.to) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= static_cast<unsigned char>(key.symbol) * 0x100000001b3ULL + (h << 6) + (h >> 2);
  return h;
}

int CTransitionTable::Used() const {
  return std::clamp(m_nCount, 0, static_cast<int>(m_items.size()));
}

void CTransitionTable::EnsureIndex() const {
  const int used = Used();
  if (m_nIndexed == used) {
    return;
  }
  m_containing.clear();
  m_single.clear();
  for (int i = 0; i < used; ++i) {
    IndexEntry(m_items[i], +1);
  }
  m_nIndexed = used;
}

void CTransitionTable::IndexEntry(const CTransition& entry, int delta) const {
  const int targets = std::min(entry.m_nTargets, static_cast<int>(entry.m_strTargets.size()));
  for (int i = 0; i < targets; ++i) {
    const CString& to = entry.m_strTargets[i];
    // A target named twice in one entry still makes one entry holding it.
    if (std::find(entry.m_strTargets.begin(), entry.m_strTargets.begin() + i, to) !=
        entry.m_strTargets.begin() + i) {
      continue;
    }
    Key key{entry.m_strFrom, entry.m_chSymbol, to};
    if ((m_containing[key] += delta) <= 0) {
      m_containing.erase(key);
    }
    if (entry.m_nTargets == 1) {
      if ((m_single[key] += delta) <= 0) {
        m_single.erase(key);
      }
    }
  }
}

int CTransitionTable::FindSingle(const CString& from, char symbol, const CString& to) const {
  EnsureIndex();
  if (m_single.find(Key{from, symbol, to}) == m_single.end()) {
    return -1;
  }
  for (int i = 0, used = Used(); i < used; ++i) {
    if (m_items[i].IsSingle(from, symbol, to)) {
      return i;
    }
  }
  return -1;
}

int CTransitionTable::FindEqual(const CTransition& transition) const {
  if (transition.m_nTargets == 1) {
    return FindSingle(transition.m_strFrom, transition.m_chSymbol, transition.m_strTargets[0]);
  }
  EnsureIndex();
  for (int i = 0, used = Used(); i < used; ++i) {
    if (m_items[i].IsEqual(transition)) {
      return i;
    }
  }
  return -1;
}

void CTransitionTable::Append(CTransition&& entry) {
  EnsureIndex();
  m_nCount = Used();
  m_items.resize(m_nCount);  // drops entries a stray count had hidden
  IndexEntry(entry, +1);
  m_items.push_back(std::move(entry));
  m_nIndexed = ++m_nCount;
  GrowMarks();
}

void CTransitionTable::GrowMarks() {
  if (static_cast<int>(m_bMarked.size()) < m_nCount) {
    m_bMarked.resize(m_nCount, false);
  }
}

void CTransitionTable::Add(const CString& from, char symbol, int count, const CString* targets) {
  CTransition transition;
  transition.Set(from, symbol, count, targets);
  if (FindEqual(transition) < 0) {
    Append(std::move(transition));
  }
}

bool CTransitionTable::Contains(const CString& from, char symbol, const CString& to) const {
  EnsureIndex();
  return m_containing.find(Key{from, symbol, to}) != m_containing.end();
}

void CTransitionTable::Remove(const CString& from, char symbol, const CString& to) {
  const int at = FindSingle(from, symbol, to);
  if (at < 0) {
    return;
  }
  const int used = Used();
  IndexEntry(m_items[at], -1);
  m_items.erase(m_items.begin() + at);
  m_nIndexed = m_nCount = used - 1;
}

void CTransitionTable::Mark(const CString& from, char symbol, int count, const CString* targets) {
  CTransition transition;
  transition.Set(from, symbol, count, targets);
  const int at = FindEqual(transition);
  if (at >= 0) {
    GrowMarks();
    m_bMarked[at] = true;
  }
}

bool CTransitionTable::IsUnmarked(const CString& from, char symbol, const CString& to) const {
  const int at = FindSingle(from, symbol, to);
  return at >= 0 && (at >= static_cast<int>(m_bMarked.size()) || !m_bMarked[at]);
}

void CTransitionTable::Assign(std::vector<CTransition> items) {
  m_items = std::move(items);
  m_nCount = static_cast<int>(m_items.size());
  GrowMarks();
  m_nIndexed = -1;
  EnsureIndex();
}
