// The string hash.  It reads eight bytes at a time and, from 32 characters
// on, runs four independent lanes so that their multiplications overlap: a
// string of 150 characters then costs about what one of 40 costs in a single
// lane.  Each word enters a lane by a multiply that spreads its low bits
// upwards and a shift that brings the high bits back down; the tail (fewer
// than eight bytes) and the length are mixed in last.  A poor spread would
// only make probing longer, never an answer wrong: every table compares the
// characters before it takes an entry.
#include "base/Hash.h"

#include <cstring>

namespace {

std::uint64_t Word(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, 8);
  return word;
}

// One word into one lane.
std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) {
  lane = (lane ^ word) * 0xbf58476d1ce4e5b9u;
  return lane ^ (lane >> 31);
}

}  // namespace

std::uint64_t HashText(std::string_view text) {
  const char* at = text.data();
  std::size_t length = text.size();
  std::uint64_t h = 0x9e3779b97f4a7c15u * (length + 1);
  if (length >= 32) {
    std::uint64_t a = h;
    std::uint64_t b = h ^ 0x94d049bb133111ebu;
    std::uint64_t c = h ^ 0x2545f4914f6cdd1du;
    std::uint64_t d = h ^ 0xd6e8feb86659fd93u;
    for (; length >= 32; at += 32, length -= 32) {
      a = Mix(a, Word(at));
      b = Mix(b, Word(at + 8));
      c = Mix(c, Word(at + 16));
      d = Mix(d, Word(at + 24));
    }
    // Each lane is mixed whole before the next joins it: lanes that met
    // words differing in the same high bits would otherwise cancel out.
    h = MixBits(MixBits(MixBits(MixBits(a) ^ b) ^ c) ^ d);
  }
  for (; length >= 8; at += 8, length -= 8) {
    h = Mix(h, Word(at));
  }
  std::uint64_t word = 0;
  if (length > 0) {
    std::memcpy(&word, at, length);
  }
  h = (h ^ word) * 0x94d049bb133111ebu;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9u;
  return h ^ (h >> 32);
}
