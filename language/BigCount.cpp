// An unsigned integer of any size, with just what counting strings needs:
// sums (the counts by length and the total of a finite language are sums
// of counts along the transitions) and a decimal text.
//
// Limbs are base 2^32 so that a limb sum and its carry fit in 64 bits.
// Addition costs O(limbs); the decimal text divides a copy by 10^9 again
// and again, O(limbs^2), which for the counts shown (a few limbs) is nothing.
#include "language/BigCount.h"

#include <algorithm>
#include <cstdio>

CBigCount::CBigCount(std::uint64_t value) {
  while (value != 0) {
    m_limbs.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

CBigCount CBigCount::FromWords(const std::uint64_t* words, std::size_t count) {
  CBigCount number;
  number.m_limbs.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    number.m_limbs.push_back(static_cast<std::uint32_t>(words[i]));
    number.m_limbs.push_back(static_cast<std::uint32_t>(words[i] >> 32));
  }
  while (!number.m_limbs.empty() && number.m_limbs.back() == 0) {
    number.m_limbs.pop_back();
  }
  return number;
}

CBigCount& CBigCount::operator+=(const CBigCount& other) {
  if (m_limbs.size() < other.m_limbs.size()) {
    m_limbs.resize(other.m_limbs.size(), 0);
  }
  std::uint64_t carry = 0;
  // Invariant: limbs below k hold the sum's low digits; carry is 0 or 1.
  for (std::size_t k = 0; k < m_limbs.size(); ++k) {
    const std::uint64_t add = k < other.m_limbs.size() ? other.m_limbs[k] : 0;
    if (add == 0 && carry == 0 && k >= other.m_limbs.size()) {
      break;  // nothing more changes
    }
    const std::uint64_t sum = static_cast<std::uint64_t>(m_limbs[k]) + add + carry;
    m_limbs[k] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) {
    m_limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  return *this;
}

bool CBigCount::ToUnsigned(std::uint64_t& value) const {
  if (m_limbs.size() > 2) {
    return false;
  }
  std::uint64_t result = 0;
  for (std::size_t k = m_limbs.size(); k-- > 0;) {
    result = (result << 32) | m_limbs[k];
  }
  value = result;
  return true;
}

CString CBigCount::ToString() const {
  if (m_limbs.empty()) {
    return "0";
  }
  // Groups of nine decimal digits, least significant first.
  std::vector<std::uint32_t> rest = m_limbs;
  std::vector<std::uint32_t> groups;
  while (!rest.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t k = rest.size(); k-- > 0;) {
      const std::uint64_t current = (remainder << 32) | rest[k];
      rest[k] = static_cast<std::uint32_t>(current / 1000000000u);
      remainder = current % 1000000000u;
    }
    while (!rest.empty() && rest.back() == 0) {
      rest.pop_back();
    }
    groups.push_back(static_cast<std::uint32_t>(remainder));
  }
  CString text = std::to_string(groups.back());
  for (std::size_t k = groups.size() - 1; k-- > 0;) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09u", static_cast<unsigned>(groups[k]));
    text += digits;
  }
  return text;
}
