// Linear probing with backward-shift deletion: a lookup stops at the first
// empty slot, so deleting moves later members of the probe run back instead
// of leaving tombstones.  The table stays at most half full.
#include "base/HashSlots.h"

void CHashSlots::Clear() {
  m_slots.clear();
  m_nUsed = 0;
}

void CHashSlots::Rehash(std::size_t capacity) {
  std::vector<Slot> old;
  old.swap(m_slots);
  m_slots.assign(capacity, Slot());
  m_nUsed = 0;
  for (const Slot& slot : old) {
    if (slot.value >= 0) {
      Insert(slot.hash, slot.value);
    }
  }
}

void CHashSlots::Reserve(int count) {
  std::size_t capacity = 16;
  while (capacity < 2 * static_cast<std::size_t>(count > 0 ? count : 0)) {
    capacity *= 2;
  }
  if (capacity > m_slots.size()) {
    Rehash(capacity);
  }
}

void CHashSlots::Insert(std::uint64_t hash, int value) {
  if (2 * static_cast<std::size_t>(m_nUsed + 1) > m_slots.size()) {
    Rehash(m_slots.empty() ? 16 : 2 * m_slots.size());
  }
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].value >= 0) {
    i = (i + 1) & mask;
  }
  m_slots[i].hash = hash;
  m_slots[i].value = value;
  ++m_nUsed;
}

bool CHashSlots::Erase(std::uint64_t hash, int value) {
  if (m_slots.empty()) {
    return false;
  }
  const std::size_t mask = m_slots.size() - 1;
  std::size_t hole = hash & mask;
  while (m_slots[hole].value >= 0 && !(m_slots[hole].hash == hash && m_slots[hole].value == value)) {
    hole = (hole + 1) & mask;
  }
  if (m_slots[hole].value < 0) {
    return false;
  }
  // Invariant: `hole` is empty in effect; every slot of the run after it
  // whose home is not strictly between the hole and itself moves into it.
  for (std::size_t next = (hole + 1) & mask; m_slots[next].value >= 0; next = (next + 1) & mask) {
    const std::size_t home = m_slots[next].hash & mask;
    const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (!between) {
      m_slots[hole] = m_slots[next];
      hole = next;
    }
  }
  m_slots[hole] = Slot();
  --m_nUsed;
  return true;
}
