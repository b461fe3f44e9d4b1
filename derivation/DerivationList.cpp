// A derivation of the list is made into a CDerivationSteps only when read,
// so reading one costs a walk through the store; the list itself never
// walks it but to count steps, which the store answers from the first entry.
#include "derivation/DerivationList.h"

#include "derivation/DerivationStore.h"

CDerivationList::CDerivationList(std::shared_ptr<const CDerivationStore> store, int variable,
                                 std::vector<std::int64_t> pieces)
    : m_store(std::move(store)), m_nVariable(variable), m_entries(std::move(pieces)) {}

void CDerivationList::clear() {
  m_store.reset();
  m_nVariable = -1;
  m_entries.clear();
  m_others.clear();
}

void CDerivationList::swap(CDerivationList& other) noexcept {
  m_store.swap(other.m_store);
  std::swap(m_nVariable, other.m_nVariable);
  m_entries.swap(other.m_entries);
  m_others.swap(other.m_others);
}

void CDerivationList::push_back(CDerivationSteps steps) {
  m_entries.push_back(-1 - static_cast<std::int64_t>(m_others.size()));
  m_others.push_back(std::move(steps));
}

CDerivationSteps CDerivationList::operator[](std::size_t n) const {
  const std::int64_t entry = m_entries[n];
  if (entry < 0) {
    return m_others[static_cast<std::size_t>(-1 - entry)];
  }
  return CDerivationSteps(m_store, entry, m_nVariable);
}

int CDerivationList::StepCount(std::size_t n) const {
  const std::int64_t entry = m_entries[n];
  if (entry < 0) {
    return static_cast<int>(m_others[static_cast<std::size_t>(-1 - entry)].size());
  }
  return m_store != nullptr ? m_store->CountSteps(entry, m_nVariable) : 0;
}

bool operator==(const CDerivationList& list, const std::vector<std::vector<CString>>& texts) {
  if (list.size() != texts.size()) {
    return false;
  }
  for (std::size_t n = 0; n < texts.size(); ++n) {
    if (!(list[n] == texts[n])) {
      return false;
    }
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const CDerivationList& list) {
  out << '{';
  for (std::size_t n = 0; n < list.size(); ++n) {
    out << list[n] << ' ';
  }
  return out << '}';
}
