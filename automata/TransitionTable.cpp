// The transition table.
//
// Entries keep the order in which they were added; Remove closes the gap by
// moving the later entries down, so every later loop sees the same order as
// the table was built in.  Lookups "take the first entry that matches", as a
// scan from position 0 would.
//
// Where we depart from a bare scan: a hash index (the shared open-addressing
// table, base/OpenTable.h) files every entry's position under the hash of
// each (from, symbol, to) triple it holds, made from the two names' hashes
// and the symbol by the bit mixer, and answers Contains, Remove and the
// duplicate test of Add in O(1) expected, the candidates being checked
// against the entries themselves.  That keeps building a 25000-transition
// NFA linear and lets the diagrams ask HasTransition for every triple
// cheaply.  Remove still moves the later entries down, and renumbers the
// positions in the index with them: O(table) integers.  Multi-target
// transitions (never created by Orvex itself) fall back to scans.  Marks are
// a separate array indexed by position: moving entries never moves marks.
#include "automata/TransitionTable.h"

#include <algorithm>

#include "base/Hash.h"

int CTransitionTable::Used() const { return std::clamp(m_nCount, 0, static_cast<int>(m_items.size())); }

std::uint64_t CTransitionTable::TripleHash(const CString& from, char symbol, const CString& to) {
  return TripleHash(HashText(from), symbol, HashText(to));
}

std::uint64_t CTransitionTable::TripleHash(std::uint64_t fromHash, char symbol, std::uint64_t toHash) {
  // The symbol goes into the target's hash, which a multiply by an odd
  // constant keeps apart from the source's: (p, a, q) and (q, a, p) differ.
  return MixBits(fromHash + 0x9e3779b97f4a7c15u * (toHash ^ static_cast<unsigned char>(symbol)));
}

void CTransitionTable::EnsureIndex() const {
  const int used = Used();
  if (m_nIndexed == used) {
    return;
  }
  m_index.Clear();
  m_index.Reserve(static_cast<std::size_t>(used));
  for (int i = 0; i < used; ++i) {
    IndexEntry(i, true);
  }
  m_nIndexed = used;
}

void CTransitionTable::IndexEntry(int position, bool file) const {
  const CTransition& entry = m_items[position];
  const int targets = std::min(entry.m_nTargets, static_cast<int>(entry.m_strTargets.size()));
  const auto begin = entry.m_strTargets.begin();
  for (int i = 0; i < targets; ++i) {
    // A target named twice in one entry files the entry once.
    if (std::find(begin, begin + i, entry.m_strTargets[i]) != begin + i) {
      continue;
    }
    const std::uint64_t hash = TripleHash(entry.m_strFrom, entry.m_chSymbol, entry.m_strTargets[i]);
    if (file) {
      m_index.Insert({hash, position});
    } else {
      m_index.Erase(hash, [&](const CHashedPosition& slot) { return slot.hash == hash && slot.position == position; });
    }
  }
}

int CTransitionTable::FindSingle(const CString& from, char symbol, const CString& to) const {
  return FindSingle(from, symbol, to, TripleHash(from, symbol, to));
}

int CTransitionTable::FindSingle(const CString& from, char symbol, const CString& to, std::uint64_t hash) const {
  EnsureIndex();
  int first = -1;
  m_index.ForEachInRun(hash, [&](const CHashedPosition& slot) {
    const int at = slot.position;
    if (slot.hash == hash && (first < 0 || at < first) && m_items[at].IsSingle(from, symbol, to)) {
      first = at;
    }
  });
  return first;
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

void CTransitionTable::Append(CTransition&& entry, const std::uint64_t* singleHash) {
  EnsureIndex();
  m_nCount = Used();
  m_items.resize(m_nCount);  // drops entries a stray count had hidden
  m_items.push_back(std::move(entry));
  if (singleHash != nullptr) {
    m_index.Insert({*singleHash, m_nCount});
  } else {
    IndexEntry(m_nCount, true);
  }
  m_nIndexed = ++m_nCount;
  GrowMarks();
}

void CTransitionTable::GrowMarks() {
  if (static_cast<int>(m_bMarked.size()) < m_nCount) {
    m_bMarked.resize(m_nCount, false);
  }
}

void CTransitionTable::Add(const CString& from, char symbol, int count, const CString* targets) {
  if (count == 1 && targets != nullptr) {  // the common case: hash the triple once
    AddSingle(from, HashText(from), symbol, targets[0], HashText(targets[0]));
    return;
  }
  CTransition transition;
  transition.Set(from, symbol, count, targets);
  if (FindEqual(transition) < 0) {
    Append(std::move(transition), nullptr);
  }
}

void CTransitionTable::AddSingle(const CString& from, std::uint64_t fromHash, char symbol, const CString& to,
                                 std::uint64_t toHash) {
  const std::uint64_t hash = TripleHash(fromHash, symbol, toHash);
  if (FindSingle(from, symbol, to, hash) < 0) {
    CTransition transition;
    transition.Set(from, symbol, 1, &to);
    Append(std::move(transition), &hash);
  }
}

void CTransitionTable::AppendSingle(const CString& from, std::uint64_t fromHash, char symbol, const CString& to,
                                    std::uint64_t toHash) {
  const std::uint64_t hash = TripleHash(fromHash, symbol, toHash);
  CTransition transition;
  transition.Set(from, symbol, 1, &to);
  Append(std::move(transition), &hash);
}

bool CTransitionTable::Contains(const CString& from, char symbol, const CString& to) const {
  EnsureIndex();
  bool found = false;
  const std::uint64_t hash = TripleHash(from, symbol, to);
  m_index.ForEachInRun(hash, [&](const CHashedPosition& slot) {
    if (slot.hash != hash) {
      return;
    }
    const CTransition& entry = m_items[slot.position];
    const auto end =
        entry.m_strTargets.begin() + std::clamp(entry.m_nTargets, 0, static_cast<int>(entry.m_strTargets.size()));
    found = found || (entry.m_chSymbol == symbol && entry.m_strFrom == from &&
                      std::find(entry.m_strTargets.begin(), end, to) != end);
  });
  return found;
}

void CTransitionTable::Remove(const CString& from, char symbol, const CString& to) {
  const int at = FindSingle(from, symbol, to);
  if (at < 0) {
    return;
  }
  const int used = Used();
  IndexEntry(at, false);
  m_items.erase(m_items.begin() + at);
  m_index.ForEachSlot([at](CHashedPosition& slot) {
    if (slot.position > at) {
      --slot.position;
    }
  });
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

void CTransitionTable::Reserve(int transitions) {
  m_items.reserve(transitions);
  m_bMarked.reserve(transitions);
  m_index.Reserve(static_cast<std::size_t>(std::max(transitions, 0)));
}

void CTransitionTable::Assign(std::vector<CTransition> items) {
  m_items = std::move(items);
  m_nCount = static_cast<int>(m_items.size());
  GrowMarks();
  m_nIndexed = -1;
  EnsureIndex();
}
