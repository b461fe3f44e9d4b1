// The string hash.  It reads eight bytes at a time and, from 32 characters
// on, runs four independent lanes so that their multiplications overlap: a
// string of 150 characters then costs about what one of 40 costs in a single
// lane.  Each word enters a lane by a multiply that spreads its low bits
// upwards and a shift that brings the high bits back down.  The length seeds
// the hash, and the last word is mixed in last: the text's last eight bytes
// (overlapping words already read), or, for a text of fewer than eight, all
// its bytes gathered by fixed-size loads (two overlapping halves, or the
// first, middle and last byte), so that no load has a variable size.  Texts
// of one length shorter than eight bytes thus never share a hash.  A poor
// spread would only make probing longer, never an answer wrong: every table
// compares the characters before it takes an entry.
#include "base/Hash.h"

#include <cstring>

namespace {

std::uint64_t Word(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, 8);
  return word;
}

std::uint32_t Half(const char* text) {
  std::uint32_t half = 0;
  std::memcpy(&half, text, 4);
  return half;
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
  std::uint64_t last = 0;  // the last word: the text's last eight bytes, or all of a shorter text
  if (length >= 8) {
    last = Word(at + length - 8);
  } else if (length >= 4) {
    last = Half(at) | static_cast<std::uint64_t>(Half(at + length - 4)) << 32;
  } else if (length > 0) {
    last = static_cast<std::uint64_t>(static_cast<unsigned char>(at[0])) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(at[length / 2])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(at[length - 1])) << 16;
  }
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
    // The lanes join one by one, each through a multiply.  Joined by xor
    // alone they cancelled out: a change in a lane's last word's high bits
    // leaves the same pattern in any lane, so two texts that differed there
    // in two lanes hashed alike.
    h = Mix(Mix(Mix(MixBits(a), b), c), d);
  }
  for (; length > 8; at += 8, length -= 8) {
    h = Mix(h, Word(at));
  }
  h = (h ^ last) * 0x94d049bb133111ebu;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9u;
  return h ^ (h >> 32);
}
