// Candidate substrings of an entered string.
//
// The candidates are defined by a recursion: exploring a string deletes each
// of its characters in turn, from the first to the last; a result that occurs
// contiguously in the string it was made from is listed (once), and the
// result is explored in turn, whether listed or not.  A string of one
// character lists itself.  Taken literally that visits every order of
// deletions, about e·n! explorations for n characters.
//
// The collector explores every distinct string once.  That keeps the list and
// its order: exploring a string lists only strings of its own subtree, and by
// the time the recursion meets a string again its first exploration is
// complete (a string's subtree holds only shorter strings, so it is never met
// while it is still being explored); a second exploration would list nothing
// new.  Three more shortcuts keep the work per string small, none of which
// changes what is listed or in which order:
// - Deleting either of two equal neighbours gives the same string, so only the
//   first of a run of equal characters is deleted.
// - A string made from u by one deletion occurs in u contiguously exactly when
//   it is u's tail or head, that is when the deleted character lies in u's
//   first or last run of equal characters.
// - Deletions before the position of the deletion that produced u give strings
//   met before.  Say u was made from its parent v by deleting position p, and
//   q < p.  While exploring v, the deletion at q came before the one at p, so
//   by now the string of v without q has been explored completely, which
//   visits every string that can be made from it by deletions; u without q is
//   one of them (deleting p and q from v, in either order, gives it).  So such
//   a deletion needs looking at only when its result is a head or a tail,
//   which may still have to be listed; the others are skipped unseen.
//
// Cost: the number of distinct strings reachable by deletions grows as 2^n,
// and the limit is what bounds the work.  Every explored string u of two or
// more characters lists its tail at once or finds it listed; u is determined
// by its first character and that tail, so at most (distinct characters) ×
// (limit) strings are explored before the list is full, and in practice about
// 1.4 per candidate.  Each explored string costs about one lookup per
// deletion after its own position plus two for its head and tail, in a hash
// table of the strings met (open addressing, the characters stored one after
// another in one buffer).  A random 300-letter text fills the limit of 100000
// candidates within its last twenty or so characters in a few tens of
// milliseconds.

#include <cstdint>
#include <cstring>

#include "automata/Substrings.h"

namespace {

// Flags the collector keeps for every string it has met.
enum : unsigned char {
  kExplored = 1,  // its deletions have been, or are being, explored
  kListed = 2,    // it is in the candidate list
};

// The strings met so far, each with its flags: a hash set with open
// addressing over 64-bit slots, each slot holding the upper half of the
// string's hash and its entry number + 1 (0 marks a free slot).
class CStringTable {
 public:
  CStringTable() : m_slots(1024, 0) {}

  // The entry number of the `length` characters at `text`, entered with no
  // flags when new.
  std::size_t Find(const char* text, std::size_t length) {
    const std::uint64_t hash = Hash(text, length);
    const std::uint64_t tag = hash >> 32;
    std::size_t slot = static_cast<std::size_t>(hash) & (m_slots.size() - 1);
    while (m_slots[slot] != 0) {
      if (m_slots[slot] >> 32 == tag) {
        const std::size_t index = (m_slots[slot] & 0xffffffffu) - 1;
        const Entry& entry = m_entries[index];
        if (entry.length == length && std::memcmp(m_chars.data() + entry.offset, text, length) == 0) {
          return index;
        }
      }
      slot = (slot + 1) & (m_slots.size() - 1);
    }
    const std::size_t index = m_entries.size();
    m_entries.push_back({hash, m_chars.size(), length, 0});
    m_chars.insert(m_chars.end(), text, text + length);
    m_slots[slot] = tag << 32 | (index + 1);
    if (2 * m_entries.size() > m_slots.size()) {
      Grow();
    }
    return index;
  }

  unsigned char& Flags(std::size_t index) { return m_entries[index].flags; }

 private:
  struct Entry {
    std::uint64_t hash;
    std::size_t offset;  // of its first character in m_chars
    std::size_t length;
    unsigned char flags;
  };

  static std::uint64_t Hash(const char* text, std::size_t length) {
    std::uint64_t h = 0x9e3779b97f4a7c15u * (length + 1);
    std::uint64_t word = 0;
    for (; length >= 8; text += 8, length -= 8) {
      std::memcpy(&word, text, 8);
      h = (h ^ word) * 0xbf58476d1ce4e5b9u;
      h ^= h >> 31;
    }
    word = 0;
    std::memcpy(&word, text, length);
    h = (h ^ word) * 0x94d049bb133111ebu;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9u;
    return h ^ (h >> 32);
  }

  // Doubles the slots and enters every string again.
  void Grow() {
    std::vector<std::uint64_t> slots(2 * m_slots.size(), 0);
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
      const std::uint64_t hash = m_entries[index].hash;
      std::size_t slot = static_cast<std::size_t>(hash) & (slots.size() - 1);
      while (slots[slot] != 0) {
        slot = (slot + 1) & (slots.size() - 1);
      }
      slots[slot] = (hash >> 32) << 32 | (index + 1);
    }
    m_slots.swap(slots);
  }

  std::vector<std::uint64_t> m_slots;  // a power of two of them, at most half in use
  std::vector<Entry> m_entries;
  std::vector<char> m_chars;  // the strings' characters, one string after another
};

class CCandidateCollector {
 public:
  CCandidateCollector(std::size_t limit, std::vector<CString>& list) : m_limit(limit), m_list(list) {}

  // Collects the candidates of a non-empty `text`; returns whether the list
  // was cut off at the limit.
  bool Collect(const CString& text) {
    m_levels.assign(text.size() + 1, CString());
    m_levels[0] = text;
    m_seen.Flags(m_seen.Find(text.data(), text.size())) = kExplored;
    Explore(0, 0);
    return m_bTruncated;
  }

 private:
  // Lists entry `index` (the string `t`) unless it is listed already; false
  // when it would be one more than the limit.
  bool List(std::size_t index, const CString& t) {
    unsigned char& flags = m_seen.Flags(index);
    if ((flags & kListed) != 0) {
      return true;
    }
    if (m_list.size() >= m_limit) {
      m_bTruncated = true;
      return false;
    }
    flags |= kListed;
    m_list.push_back(t);
    return true;
  }

  // Explores m_levels[level], made by deleting position `from` of its parent
  // (0 for the entered text), and writes its deletions into
  // m_levels[level + 1].
  void Explore(std::size_t level, std::size_t from) {
    const CString& u = m_levels[level];
    const std::size_t m = u.size();
    if (m == 1) {
      List(m_seen.Find(u.data(), 1), u);
      return;
    }
    // u[0 .. firstRun) and u[m - lastRun .. m) are u's first and last runs.
    std::size_t firstRun = 1;
    while (firstRun < m && u[firstRun] == u[0]) {
      ++firstRun;
    }
    std::size_t lastRun = 1;
    while (lastRun < m && u[m - 1 - lastRun] == u[m - 1]) {
      ++lastRun;
    }
    CString& t = m_levels[level + 1];
    for (std::size_t i = 0; i < m; ++i) {
      const bool contiguous = i < firstRun || i >= m - lastRun;
      if ((i > 0 && u[i] == u[i - 1]) || (i < from && !contiguous)) {
        continue;
      }
      t.assign(u, 0, i);
      t.append(u, i + 1, CString::npos);
      const std::size_t index = m_seen.Find(t.data(), t.size());
      if (contiguous && !List(index, t)) {
        return;
      }
      if ((m_seen.Flags(index) & kExplored) == 0) {
        m_seen.Flags(index) |= kExplored;
        Explore(level + 1, i);
        if (m_bTruncated) {
          return;
        }
      }
    }
  }

  const std::size_t m_limit;
  std::vector<CString>& m_list;
  bool m_bTruncated = false;
  // m_levels[d] is the string being explored d deletions deep.
  std::vector<CString> m_levels;
  CStringTable m_seen;
};

}  // namespace

std::vector<CString> CollectCandidates(const CString& text, std::size_t limit, bool* truncated) {
  std::vector<CString> list;
  bool cut = false;
  if (!text.empty()) {
    CCandidateCollector collector(limit, list);
    cut = collector.Collect(text);
  }
  if (truncated != nullptr) {
    *truncated = cut;
  }
  return list;
}
