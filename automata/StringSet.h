// A set of byte strings for the substring search: the strings met while
// collecting candidates, and the (variable, rest) pairs that have no
// derivation.  Both are looked up hundreds of thousands of times per command,
// with the characters taken in place from a larger string, so the set hashes
// a pointer and a length and copies nothing on a lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CStringSet {
 public:
  CStringSet();

  // Whether the `length` characters at `text` are in the set.
  bool Contains(const char* text, std::size_t length) const;
  // Adds the `length` characters at `text`, which are not in the set.
  void Insert(const char* text, std::size_t length);

 private:
  struct Entry {
    std::size_t offset;  // of its first character in m_chars
    std::size_t length;
  };

  static std::uint64_t Hash(const char* text, std::size_t length);
  // Puts entry `number` (counting from 1) with `hash` into its first free slot.
  void Place(std::uint64_t hash, std::size_t number);

  // Open addressing with linear probing: a power of two of slots, at most
  // half in use, each holding the upper half of its string's hash and its
  // entry number + 1 (0 marks a free slot).
  std::vector<std::uint64_t> m_slots;
  std::vector<Entry> m_entries;
  std::vector<char> m_chars;  // the strings' characters, one after another
};
