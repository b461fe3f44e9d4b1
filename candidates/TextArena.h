// Many short texts stored back to back in large blocks, numbered in the order
// they were added.  The substring run keeps a hundred thousand candidates of
// up to 300 characters: as separate strings each would cost an allocation
// and its header, and every copy of the list would cost them again.  Here a
// text costs its characters and 12 bytes, texts never move once added (so a
// view of one stays valid while more are added), and the whole store goes
// back in a few large blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "grammar/Types.h"

class CTextArena {
 public:
  CTextArena() = default;
  CTextArena(const CTextArena&) = delete;
  CTextArena& operator=(const CTextArena&) = delete;

  std::size_t size() const { return m_starts.size(); }
  bool empty() const { return m_starts.empty(); }
  // Text number n (0 <= n < size()); valid as long as the arena.
  std::string_view operator[](std::size_t n) const { return {m_starts[n], m_lengths[n]}; }
  CString Text(std::size_t n) const { return CString((*this)[n]); }

  // Appends the `length` characters at `text` (which may lie in this arena)
  // and returns their number.
  std::size_t Add(const char* text, std::size_t length);
  std::size_t Add(std::string_view text) { return Add(text.data(), text.size()); }
  // Appends, without copying, a text that lies in memory that stays valid
  // and unchanged as long as the arena is used (another arena's text, or a
  // piece of one); returns its number.
  std::size_t AddView(std::string_view text);
  // Room for `count` more numbers, so that adding them copies no table.
  void Reserve(std::size_t count);

 private:
  // Characters go into blocks of this size; a longer text gets a block of
  // its own.
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  std::vector<std::unique_ptr<char[]>> m_blocks;
  char* m_pFree = nullptr;  // the unused rest of the last ordinary block
  std::size_t m_nFree = 0;
  std::vector<const char*> m_starts;
  std::vector<std::uint32_t> m_lengths;
};
