// A hash index over a list of strings, with open addressing.
//
// Slots are 64-bit: the upper half of the entry's hash, so that most probes
// that meet another entry are settled without touching its characters, and
// the entry's position in the list.  That upper half also chooses the home
// slot, so the table grows without hashing any entry again.  The index keeps no characters of its
// own, only the slots (16 to 64 bytes per entry), which matters when it holds
// a hundred thousand entries: fresh memory is what such a command pays for
// most.  Linear probing at a load of at most one half: about 1.5 probes per
// hit and 2.5 per miss.  The hash mixes eight bytes at a time; a poor spread
// would only make probing longer, never an answer wrong, since an entry is
// taken only after comparing its characters.
#include "candidates/CandidateIndex.h"

#include <cstring>

CCandidateIndex::CCandidateIndex(const std::vector<CString>& list) : m_strings(&list) { Build(); }

CCandidateIndex::CCandidateIndex(const CTextArena& list) : m_arena(&list) { Build(); }

void CCandidateIndex::Build() {
  const std::size_t entries = ListSize();
  std::size_t slots = 1024;
  while (slots < 2 * entries) {
    slots *= 2;
  }
  m_slots.assign(slots, 0);
  for (std::size_t position = 0; position < entries; ++position) {
    const std::string_view entry = Entry(position);
    PlaceValue((Hash(entry.data(), entry.size()) >> 32) << 32 | (position + 1));
  }
}

std::size_t CCandidateIndex::Find(const char* text, std::size_t length, std::uint64_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t value = m_slots[slot];
    if (value == 0) {
      return kNone;
    }
    if (value >> 32 == hash >> 32) {
      const std::size_t position = (value & 0xffffffffu) - 1;
      const std::string_view entry = Entry(position);
      if (entry.size() == length && std::memcmp(entry.data(), text, length) == 0) {
        return position;
      }
    }
  }
}

void CCandidateIndex::AddLast() {
  const std::string_view entry = Entry(ListSize() - 1);
  AddLast(Hash(entry.data(), entry.size()));
}

void CCandidateIndex::AddLast(std::uint64_t hash) {
  PlaceValue((hash >> 32) << 32 | ListSize());
  if (2 * ListSize() > m_slots.size()) {
    // A slot's upper half is its entry's home, so growing moves slots
    // without reading (or hashing) any entry again.  Growing fourfold moves
    // each entry a third of a time on average rather than once: every move
    // is a jump to a random slot.
    std::vector<std::uint64_t> old(4 * m_slots.size(), 0);
    old.swap(m_slots);
    for (const std::uint64_t value : old) {
      if (value != 0) {
        PlaceValue(value);
      }
    }
  }
}

namespace {

std::uint64_t Word(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, 8);
  return word;
}

// One word into one lane: a multiply spreads its low bits upwards, the shift
// brings the high bits back down for the next word.
std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) {
  lane = (lane ^ word) * 0xbf58476d1ce4e5b9u;
  return lane ^ (lane >> 31);
}

}  // namespace

std::uint64_t CCandidateIndex::Hash(const char* text, std::size_t length) {
  std::uint64_t h = 0x9e3779b97f4a7c15u * (length + 1);
  std::uint64_t word = 0;
  if (length >= 32) {
    // Four lanes side by side, independent of one another, so that their
    // multiplications overlap: a candidate of 150 characters then costs
    // about what one of 40 costs in a single lane.
    std::uint64_t a = h;
    std::uint64_t b = h ^ 0x94d049bb133111ebu;
    std::uint64_t c = h ^ 0x2545f4914f6cdd1du;
    std::uint64_t d = h ^ 0xd6e8feb86659fd93u;
    for (; length >= 32; text += 32, length -= 32) {
      a = Mix(a, Word(text));
      b = Mix(b, Word(text + 8));
      c = Mix(c, Word(text + 16));
      d = Mix(d, Word(text + 24));
    }
    h = Mix(Mix(Mix(a, b), c), d);
  }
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

void CCandidateIndex::PlaceValue(std::uint64_t value) {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>(value >> 32) & mask;
  while (m_slots[slot] != 0) {
    slot = (slot + 1) & mask;
  }
  m_slots[slot] = value;
}
