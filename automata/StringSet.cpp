// A hash set of byte strings with open addressing.
//
// Slots are 64-bit: the upper half of the string's hash, so that most probes
// that meet another string are settled without touching its characters, and
// its entry number.  The characters of all strings sit in one buffer, so an
// insertion costs no allocation of its own and a lookup none at all.  Linear
// probing at a load of at most one half: about 1.5 probes per hit and 2.5 per
// miss.  The hash mixes eight bytes at a time; a poor spread would only make
// probing longer, never an answer wrong, since every candidate slot is
// confirmed by comparing the characters.
#include "automata/StringSet.h"

#include <cstring>

CStringSet::CStringSet() : m_slots(1024, 0) {}

bool CStringSet::Contains(const char* text, std::size_t length) const {
  const std::uint64_t hash = Hash(text, length);
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t value = m_slots[slot];
    if (value == 0) {
      return false;
    }
    if (value >> 32 == hash >> 32) {
      const Entry& entry = m_entries[(value & 0xffffffffu) - 1];
      if (entry.length == length && std::memcmp(m_chars.data() + entry.offset, text, length) == 0) {
        return true;
      }
    }
  }
}

void CStringSet::Insert(const char* text, std::size_t length) {
  m_entries.push_back({m_chars.size(), length});
  m_chars.insert(m_chars.end(), text, text + length);
  Place(Hash(text, length), m_entries.size());
  if (2 * m_entries.size() > m_slots.size()) {
    m_slots.assign(2 * m_slots.size(), 0);
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
      const Entry& entry = m_entries[index];
      Place(Hash(m_chars.data() + entry.offset, entry.length), index + 1);
    }
  }
}

std::uint64_t CStringSet::Hash(const char* text, std::size_t length) {
  std::uint64_t h = 0x9e3779b97f4a7c15u * (length + 1);
  std::uint64_t word = 0;
  for (; length >= 8; text += 8, length -= 8) {
    std::memcpy(&word, text, 8);
    h = (h ^ word) * 0xbf58476d1ce4e5b9u;
    h ^= h >> 31;
  }
  word = 0;
  std::memcpy(&word, text, length);
  h = (h ^ word) * 0x94d049bb133111ebu;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9u;
  return h ^ (h >> 32);
}

void CStringSet::Place(std::uint64_t hash, std::size_t number) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  while (m_slots[slot] != 0) {
    slot = (slot + 1) & mask;
  }
  m_slots[slot] = (hash >> 32) << 32 | number;
}
