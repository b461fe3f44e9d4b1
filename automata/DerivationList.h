// The derivations of a run's accepted strings, one CDerivationSteps each, in
// the browser's order.  It reads like the table of production texts it stands
// for (a list of lists of texts) while holding only links into the run's
// derivation store, so a hundred thousand derivations of hundreds of steps
// cost a few bytes each until one of them is drawn.
#pragma once

#include <vector>

#include "automata/DerivationSteps.h"

class CDerivationList {
 public:
  std::size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  void clear() { m_items.clear(); }
  void swap(CDerivationList& other) noexcept { m_items.swap(other.m_items); }
  void assign(std::size_t count, const CDerivationSteps& steps) { m_items.assign(count, steps); }
  void push_back(CDerivationSteps steps) { m_items.push_back(std::move(steps)); }
  CDerivationSteps& operator[](std::size_t n) { return m_items[n]; }
  const CDerivationSteps& operator[](std::size_t n) const { return m_items[n]; }

  friend bool operator==(const CDerivationList& list, const std::vector<std::vector<CString>>& texts) {
    if (list.size() != texts.size()) {
      return false;
    }
    for (std::size_t n = 0; n < texts.size(); ++n) {
      if (!(list.m_items[n] == texts[n])) {
        return false;
      }
    }
    return true;
  }
  friend std::ostream& operator<<(std::ostream& out, const CDerivationList& list) {
    out << '{';
    for (const CDerivationSteps& steps : list.m_items) {
      out << steps << ' ';
    }
    return out << '}';
  }

 private:
  std::vector<CDerivationSteps> m_items;
};
