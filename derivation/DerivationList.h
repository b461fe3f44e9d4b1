// The derivations of a run's accepted strings, in the browser's order.  It
// reads like the table of production texts it stands for (a list of lists of
// texts) while holding, for each string, only the number of its first entry
// in the run's derivation store (8 bytes): a hundred thousand derivations of
// hundreds of steps cost less than a megabyte until one of them is drawn.
// Derivations given as texts (records made by hand) are kept beside.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "derivation/DerivationSteps.h"

class CDerivationStore;

class CDerivationList {
 public:
  CDerivationList() = default;
  // The derivations from the compact `variable` of `pieces` in `store`, in
  // order.
  CDerivationList(std::shared_ptr<const CDerivationStore> store, int variable, std::vector<std::int64_t> pieces);

  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear();
  void swap(CDerivationList& other) noexcept;
  void push_back(CDerivationSteps steps);
  // Derivation n (0 <= n < size()), made when asked for.
  CDerivationSteps operator[](std::size_t n) const;
  // Its number of productions.
  int StepCount(std::size_t n) const;

  friend bool operator==(const CDerivationList& list, const std::vector<std::vector<CString>>& texts);
  friend std::ostream& operator<<(std::ostream& out, const CDerivationList& list);

 private:
  std::shared_ptr<const CDerivationStore> m_store;
  int m_nVariable = -1;
  // Per derivation: its piece in m_store (0 or more), or -1 - k for
  // m_others[k].
  std::vector<std::int64_t> m_entries;
  std::vector<CDerivationSteps> m_others;
};
