// The one open-addressing hash table of Orvex, shared by every index of the
// program: the automaton's states by name, the transition table's triples,
// the subset construction's sets, the grammar-to-DFA sink's interned names,
// the diagram's label groups and the candidate list.
//
// The table stores slots of a type the caller packs, and no keys: a slot
// names a record of the caller's (a position, a node, a list entry) together
// with enough of its hash to find its home again, and the caller decides
// whether a slot is the one it looks for by a predicate, comparing with its
// own records.  So no name is ever copied into an index, and the table is
// one flat array, cheap to build, copy and free.
//
// A slot type provides, default-constructed, an empty slot, and:
//   bool Used() const;            // false for the empty slot
//   std::uint64_t Home() const;   // the hash whose low bits choose its home
//
// Linear probing in a power-of-two array kept at most half full: about 1.5
// probes per hit and 2.5 per miss.  A lookup stops at the first empty slot,
// so Erase moves later members of the probe run back (backward shift)
// instead of leaving tombstones.  Growing re-files every slot by its Home,
// without reading any record of the caller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Slot>
class COpenTable {
 public:
  // `smallest` (a power of two) is the slot count the table starts with;
  // `growth` (2 or 4) the factor it grows by when it would be over half full.
  explicit COpenTable(std::size_t smallest = 16, std::size_t growth = 2) : m_smallest(smallest), m_growth(growth) {}

  // Empties the table and frees its slots.
  void Clear() {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_nUsed = 0;
  }
  // Makes room for `count` slots in all without growing.
  void Reserve(std::size_t count) {
    std::size_t capacity = m_smallest;
    while (capacity < 2 * count) {
      capacity *= 2;
    }
    if (capacity > m_slots.size()) {
      Rehash(capacity);
    }
  }
  std::size_t Size() const { return m_nUsed; }

  // Files a used slot at the first free place from its home; equal slots
  // may be filed more than once.
  void Insert(const Slot& slot) {
    if (2 * (m_nUsed + 1) > m_slots.size()) {
      Rehash(m_slots.empty() ? m_smallest : m_growth * m_slots.size());
    }
    Place(slot);
    ++m_nUsed;
  }

  // The first slot of the probe run from `home` for which match(slot) holds;
  // nullptr when none does.  The run holds every slot whose Home is `home`.
  template <typename Match>
  const Slot* Find(std::uint64_t home, Match match) const {
    if (m_slots.empty()) {
      return nullptr;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = home & mask; m_slots[i].Used(); i = (i + 1) & mask) {
      if (match(m_slots[i])) {
        return &m_slots[i];
      }
    }
    return nullptr;
  }
  // Calls visit(slot) on every slot of the probe run from `home`, in probe
  // order; the slots filed under `home` are among them.
  template <typename Visit>
  void ForEachInRun(std::uint64_t home, Visit visit) const {
    Find(home, [&](const Slot& slot) {
      visit(slot);
      return false;
    });
  }
  // Removes the first slot of the run from `home` for which match(slot)
  // holds; false when there is none.
  template <typename Match>
  bool Erase(std::uint64_t home, Match match) {
    const Slot* found = Find(home, match);
    if (found == nullptr) {
      return false;
    }
    const std::size_t mask = m_slots.size() - 1;
    auto hole = static_cast<std::size_t>(found - m_slots.data());
    // Invariant: `hole` is empty in effect; every slot of the run after it
    // whose home is not cyclically in (hole, next] moves into it, since a
    // lookup from that home would otherwise stop at the hole.
    for (std::size_t next = (hole + 1) & mask; m_slots[next].Used(); next = (next + 1) & mask) {
      const std::size_t at = m_slots[next].Home() & mask;
      const bool between = hole <= next ? (hole < at && at <= next) : (hole < at || at <= next);
      if (!between) {
        m_slots[hole] = m_slots[next];
        hole = next;
      }
    }
    m_slots[hole] = Slot();
    --m_nUsed;
    return true;
  }
  // Calls change(slot) on every used slot, which it may alter as long as
  // the slot's Home stays the same.
  template <typename Change>
  void ForEachSlot(Change change) {
    for (Slot& slot : m_slots) {
      if (slot.Used()) {
        change(slot);
      }
    }
  }

 private:
  std::vector<Slot> m_slots;  // a power of two long (or empty), at most half used
  std::size_t m_nUsed = 0;
  std::size_t m_smallest;
  std::size_t m_growth;

  void Place(const Slot& slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.Home() & mask;
    while (m_slots[i].Used()) {
      i = (i + 1) & mask;
    }
    m_slots[i] = slot;
  }
  void Rehash(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    for (const Slot& slot : old) {
      if (slot.Used()) {
        Place(slot);
      }
    }
  }
};

// The common slot: a position (or any non-negative number) filed under a
// 64-bit hash of what it names.
struct CHashedPosition {
  std::uint64_t hash = 0;
  int position = -1;  // -1: empty

  bool Used() const { return position >= 0; }
  std::uint64_t Home() const { return hash; }
};

// Positions by hash: a caller's lookup visits the run from the hash and
// takes the slots whose hash is equal and whose record matches.
using CPositionTable = COpenTable<CHashedPosition>;
