// The one bit mixer of Orvex: every hash table of the program files its keys
// under values spread by it.
#pragma once

#include <cstdint>

// Spreads every bit of `key` over the whole word (MurmurHash3's finaliser),
// so that keys that differ in a few bits, such as consecutive numbers, land
// far apart in a table indexed by the low bits.
inline std::uint64_t MixBits(std::uint64_t key) {
  key = (key ^ (key >> 33)) * 0xff51afd7ed558ccdu;
  key = (key ^ (key >> 33)) * 0xc4ceb9fe1a85ec53u;
  return key ^ (key >> 33);
}
