// Sets of NFA state names.
//
// A set is compared as a set: order and repetition do not matter.  Instead
// of comparing a new set with every entry (quadratic in the set sizes, times
// the number of entries), the list keeps a hash index keyed by the set's
// canonical form, the sorted distinct names each written with its length so
// that no two sets share a key.  Find gives the first equal entry, as a scan
// from position 0 would.
#include "tests/reference/StateSet.h"

#include <algorithm>

bool CStateSet::IsEqual(int count, const CString* names) const {
  if (names == nullptr || count < 0) {
    count = 0;
  }
  const int members = std::clamp(m_nMembers, 0, static_cast<int>(m_strMembers.size()));
  const auto begin = m_strMembers.begin();
  const auto end = begin + members;
  for (auto it = begin; it != end; ++it) {
    if (std::find(names, names + count, *it) == names + count) {
      return false;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (std::find(begin, end, names[i]) == end) {
      return false;
    }
  }
  return true;
}

CString CStateSetList::CanonicalKey(int count, const CString* names) {
  std::vector<CString> sorted;
  if (names != nullptr && count > 0) {
    sorted.assign(names, names + count);
  }
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  CString key;
  for (const CString& name : sorted) {
    key += std::to_string(name.size());
    key += ':';
    key += name;
  }
  return key;
}

void CStateSetList::Add(const CString& name, int count, const CString* members) {
  m_nCount = std::clamp(m_nCount, 0, static_cast<int>(m_sets.size()));
  m_sets.resize(m_nCount);
  if (m_nIndexed == m_nCount) {
    m_index.emplace(CanonicalKey(count, members), m_nCount);  // keeps the first entry
    ++m_nIndexed;
  }
  CStateSet entry;
  entry.m_strName = name;
  entry.m_nMembers = (members != nullptr && count > 0) ? count : 0;
  entry.m_strMembers.assign(members, members + entry.m_nMembers);
  m_sets.push_back(std::move(entry));
  ++m_nCount;
}

int CStateSetList::Find(int count, const CString* names) const {
  const int used = std::clamp(m_nCount, 0, static_cast<int>(m_sets.size()));
  if (m_nIndexed != m_nCount) {
    m_index.clear();
    for (int i = 0; i < used; ++i) {
      const CStateSet& entry = m_sets[i];
      const int members = std::clamp(entry.m_nMembers, 0, static_cast<int>(entry.m_strMembers.size()));
      m_index.emplace(CanonicalKey(members, entry.m_strMembers.data()), i);
    }
    m_nIndexed = m_nCount;
  }
  const auto found = m_index.find(CanonicalKey(count, names));
  return found == m_index.end() || found->second >= used ? -1 : found->second;
}

bool CStateSetList::Contains(int count, const CString* names) const {
  return count <= 0 || names == nullptr || Find(count, names) >= 0;
}

void CStateSetList::GetAt(int index, int& count, std::vector<CString>& members, CString& name) const {
  if (index < 0 || index >= m_nCount || index >= static_cast<int>(m_sets.size())) {
    return;
  }
  const CStateSet& entry = m_sets[index];
  count = std::clamp(entry.m_nMembers, 0, static_cast<int>(entry.m_strMembers.size()));
  members.assign(entry.m_strMembers.begin(), entry.m_strMembers.begin() + count);
  name = entry.m_strName;
}

CString CStateSetList::FindName(int count, const CString* names) const {
  const int at = Find(count, names);
  return at < 0 ? CString("none") : m_sets[at].m_strName;
}
