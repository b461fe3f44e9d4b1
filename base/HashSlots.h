// A small open-addressing hash table of integer values (positions) filed
// under 64-bit hashes.  It stores no keys: the caller checks each candidate
// against its own records, so no name is ever copied into an index, and the
// table is two flat arrays, cheap to build, copy and free.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Hash.h"

class CHashSlots {
 public:
  void Clear();
  // Makes room for `count` values without growing.
  void Reserve(int count);
  void Insert(std::uint64_t hash, int value);
  // Removes one (hash, value) pair; false when it is not stored.
  bool Erase(std::uint64_t hash, int value);

  // Calls visit(value) for every value filed under `hash`.
  template <typename Visit>
  void ForEachMatch(std::uint64_t hash, Visit visit) const {
    if (m_slots.empty()) {
      return;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask; m_slots[i].value >= 0; i = (i + 1) & mask) {
      if (m_slots[i].hash == hash) {
        visit(m_slots[i].value);
      }
    }
  }
  // Calls change(value) on every stored value, which it may alter.
  template <typename Change>
  void ForEachValue(Change change) {
    for (Slot& slot : m_slots) {
      if (slot.value >= 0) {
        change(slot.value);
      }
    }
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    int value = -1;  // -1: empty
  };
  std::vector<Slot> m_slots;  // a power of two long, at most half full
  int m_nUsed = 0;

  void Rehash(std::size_t capacity);
};
