// A hash index over a list of candidate strings: which list entry, if any,
// holds given characters.  The collector uses it to list each candidate once;
// the substring run uses it to share what the derivation search learns about
// a string between the searches of all candidates.  It stores no characters:
// each slot names a list entry, and a lookup compares with that entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grammar/Types.h"

class CCandidateIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The list must outlive the index; entries may only be appended to it.
  explicit CCandidateIndex(const std::vector<CString>& list);

  // The position in the list of the `length` characters at `text`, or kNone.
  std::size_t Find(const char* text, std::size_t length) const;
  // Enters the list's last entry, whose characters are not in the index yet.
  void AddLast();

 private:
  static std::uint64_t Hash(const char* text, std::size_t length);
  // Puts list entry `number` (counting from 1) into its first free slot.
  void Place(std::size_t number);
  // Puts a slot value (hash's upper half, position + 1) into its first free
  // slot from its home, the upper half modulo the slot count.
  void PlaceValue(std::uint64_t value);

  const std::vector<CString>& m_list;
  // Open addressing with linear probing: a power of two (at most 2^32) of
  // slots, at most half in use, each holding the upper half of its entry's
  // hash and the entry's position + 1 (0 marks a free slot).
  std::vector<std::uint64_t> m_slots;
};

// Collects the candidates of `text` as CollectCandidates does, appending them
// to `list` (empty on entry) and entering each into `index` (built over
// `list`).  Returns whether the list was cut off at `limit`.
bool CollectCandidatesInto(const CString& text, std::size_t limit, std::vector<CString>& list,
                           CCandidateIndex& index);
