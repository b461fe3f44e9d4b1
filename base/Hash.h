// The hashes of Orvex: one bit mixer for integers and one hash for strings.
// Every hash table of the program files its keys under values made by them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Spreads every bit of `key` over the whole word (MurmurHash3's finaliser),
// so that keys that differ in a few bits, such as consecutive numbers, land
// far apart in a table indexed by the low bits.
inline std::uint64_t MixBits(std::uint64_t key) {
  key = (key ^ (key >> 33)) * 0xff51afd7ed558ccdu;
  key = (key ^ (key >> 33)) * 0xc4ceb9fe1a85ec53u;
  return key ^ (key >> 33);
}

// The hash of a string's characters, eight bytes at a time; every bit of
// the result depends on every character and on the length.
std::uint64_t HashText(std::string_view text);

// HashText for the standard library's hash containers.
struct CTextHash {
  std::size_t operator()(std::string_view text) const { return static_cast<std::size_t>(HashText(text)); }
};
