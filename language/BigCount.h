// An exact count of strings, as large as it needs to be: the strings of
// length 20 over 26 letters alone are more than 64 bits can hold.
#pragma once

#include <cstdint>
#include <vector>

#include "grammar/Types.h"

class CBigCount {
 public:
  CBigCount() = default;
  explicit CBigCount(std::uint64_t value);
  // The number whose base 2^64 digits are words[0 .. count), least
  // significant first.
  static CBigCount FromWords(const std::uint64_t* words, std::size_t count);

  CBigCount& operator+=(const CBigCount& other);
  bool operator==(const CBigCount& other) const { return m_limbs == other.m_limbs; }
  bool operator!=(const CBigCount& other) const { return m_limbs != other.m_limbs; }
  bool IsZero() const { return m_limbs.empty(); }
  // The value when it fits in 64 bits; false (and `value` untouched) when not.
  bool ToUnsigned(std::uint64_t& value) const;
  // The value in decimal digits, "0" for zero.
  CString ToString() const;

 private:
  // Base 2^32 digits, least significant first, with no leading zero limb:
  // zero is the empty vector, so equal values have equal vectors.
  std::vector<std::uint32_t> m_limbs;
};
