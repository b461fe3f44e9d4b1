// Blocks are allocated as texts arrive and never grow, so adding a text never
// moves another one; only the two small tables of starts and lengths grow by
// doubling.  A text of a block's size or more (only a caller outside the
// program's 300-character limit makes one) gets a block of exactly its size,
// and the ordinary block being filled stays the one being filled.
#include "candidates/TextArena.h"

#include <cstring>
#include <stdexcept>

namespace {

// Uninitialised: a block's pages are touched only as texts fill them.
std::unique_ptr<char[]> NewBlock(std::size_t size) { return std::unique_ptr<char[]>(new char[size]); }

}  // namespace

std::size_t CTextArena::Add(const char* text, std::size_t length) {
  if (length > UINT32_MAX) {
    throw std::length_error("CTextArena: text too long");
  }
  static const char kNothing[1] = {};
  const char* at = kNothing;  // an empty text needs no room
  if (length == 0) {
  } else if (length >= kBlock) {
    m_blocks.push_back(NewBlock(length));
    at = m_blocks.back().get();
  } else {
    if (length > m_nFree) {
      m_blocks.push_back(NewBlock(kBlock));
      m_pFree = m_blocks.back().get();
      m_nFree = kBlock;
    }
    at = m_pFree;
    m_pFree += length;
    m_nFree -= length;
  }
  // `text` may lie in an earlier text of this arena, which never moves, and
  // never overlaps the fresh room at `at`.
  if (length > 0) {
    std::memcpy(const_cast<char*>(at), text, length);
  }
  m_starts.push_back(at);
  m_lengths.push_back(static_cast<std::uint32_t>(length));
  return m_starts.size() - 1;
}

std::size_t CTextArena::AddView(std::string_view text) {
  if (text.size() > UINT32_MAX) {
    throw std::length_error("CTextArena: text too long");
  }
  m_starts.push_back(text.data());
  m_lengths.push_back(static_cast<std::uint32_t>(text.size()));
  return m_starts.size() - 1;
}

void CTextArena::Reserve(std::size_t count) {
  m_starts.reserve(m_starts.size() + count);
  m_lengths.reserve(m_lengths.size() + count);
}
