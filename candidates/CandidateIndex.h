// A hash index over a list of candidate strings: which list entry, if any,
// holds given characters.  The collector uses it to list each candidate once;
// the substring run uses it to share what the derivation search learns about
// a string between the searches of all candidates.  It stores no characters:
// each slot names a list entry, and a lookup compares with that entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Hash.h"
#include "base/OpenTable.h"
#include "candidates/TextArena.h"
#include "grammar/Types.h"

// What the collector learns about its list beside the index, for the
// derivation search that follows: for entry k, the entry holding its tail
// (k's text without its first character) and its head (without its last), or
// -2 where it did not learn it.  Entries past the end of a vector have none.
struct CCandidateLinks {
  std::vector<std::int64_t> m_tail;
  std::vector<std::int64_t> m_head;
};

class CCandidateIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The list must outlive the index; entries may only be appended to it.
  explicit CCandidateIndex(const std::vector<CString>& list);
  explicit CCandidateIndex(const CTextArena& list);

  // The position in the list of the `length` characters at `text`, or kNone.
  std::size_t Find(const char* text, std::size_t length) const { return Find(text, length, HashText({text, length})); }
  // The same, given their HashText: a caller that may look them up and then
  // add them computes it once.
  std::size_t Find(const char* text, std::size_t length, std::uint64_t hash) const;
  // Enters the list's last entry, whose characters are not in the index yet
  // (given their HashText, when known).
  void AddLast();
  void AddLast(std::uint64_t hash);

  // Links the collector filling the list has learnt; they go with the index.
  CCandidateLinks m_links;

 private:
  std::size_t ListSize() const { return m_strings != nullptr ? m_strings->size() : m_arena->size(); }
  std::string_view Entry(std::size_t position) const {
    return m_strings != nullptr ? std::string_view((*m_strings)[position]) : (*m_arena)[position];
  }
  void Build();

  // A slot: the upper half of its entry's hash, which also chooses its home,
  // and the entry's position + 1 (0 marks a free slot).
  struct Slot {
    std::uint64_t value = 0;

    bool Used() const { return value != 0; }
    std::uint64_t Home() const { return value >> 32; }
  };

  // The list: one of the two.
  const std::vector<CString>* m_strings = nullptr;
  const CTextArena* m_arena = nullptr;
  // At least 1024 slots, growing fourfold.
  COpenTable<Slot> m_slots{1024, 4};
};
