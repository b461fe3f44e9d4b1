// A hash index over a list of strings, in the shared open-addressing table.
//
// Slots are 64-bit: the upper half of the entry's hash (HashText), so that
// most probes that meet another entry are settled without touching its
// characters, and the entry's position in the list.  That upper half also
// chooses the home slot, so the table grows without hashing any entry
// again.  The index keeps no characters of its own, only the slots (16 to 64
// bytes per entry), which matters when it holds a hundred thousand entries:
// fresh memory is what such a command pays for most.  An entry is taken only
// after comparing its characters.
#include "candidates/CandidateIndex.h"

#include <cstring>

CCandidateIndex::CCandidateIndex(const std::vector<CString>& list) : m_strings(&list) { Build(); }

CCandidateIndex::CCandidateIndex(const CTextArena& list) : m_arena(&list) { Build(); }

void CCandidateIndex::Build() {
  const std::size_t entries = ListSize();
  m_slots.Reserve(entries);
  for (std::size_t position = 0; position < entries; ++position) {
    const std::string_view entry = Entry(position);
    m_slots.Insert(Slot{(HashText(entry) >> 32) << 32 | (position + 1)});
  }
}

std::size_t CCandidateIndex::Find(const char* text, std::size_t length, std::uint64_t hash) const {
  const std::uint64_t upper = hash >> 32;
  const Slot* found = m_slots.Find(upper, [&](const Slot& slot) {
    if (slot.value >> 32 != upper) {
      return false;
    }
    const std::string_view entry = Entry((slot.value & 0xffffffffu) - 1);
    return entry.size() == length && (length == 0 || std::memcmp(entry.data(), text, length) == 0);
  });
  return found == nullptr ? kNone : (found->value & 0xffffffffu) - 1;
}

void CCandidateIndex::AddLast() { AddLast(HashText(Entry(ListSize() - 1))); }

void CCandidateIndex::AddLast(std::uint64_t hash) {
  // Growing fourfold (the table was made so) moves each entry a third of a
  // time on average rather than once: every move is a jump to a random slot.
  m_slots.Insert(Slot{(hash >> 32) << 32 | ListSize()});
}
