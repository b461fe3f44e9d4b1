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

#include <algorithm>

#include "automata/CandidateIndex.h"
#include "automata/Substrings.h"

namespace {

class CCandidateCollector {
 public:
  CCandidateCollector(std::size_t limit, std::vector<CString>& list, CCandidateIndex& listed)
      : m_limit(limit), m_list(list), m_listed(listed) {}

  // Collects the candidates of a non-empty `text`; returns whether the list
  // was cut off at the limit.
  bool Collect(const CString& text) {
    const std::size_t n = text.size();
    m_nLength = n;
    m_nextSame.assign(n, n);
    std::size_t next[256];
    std::fill(std::begin(next), std::end(next), n);
    for (std::size_t q = n; q-- > 0;) {
      m_nextSame[q] = next[static_cast<unsigned char>(text[q])];
      next[static_cast<unsigned char>(text[q])] = q;
    }
    // A text of n characters has fewer than 2^n candidates; room for them (up
    // to the limit, and within reason) is reserved so that the list is
    // seldom copied.
    m_list.reserve(std::min(m_limit, std::size_t{1} << std::min<std::size_t>(n, 20)));
    m_levels.assign(n + 1, CString());
    m_positions.assign(n + 1, std::vector<std::size_t>());
    m_levels[0] = text;
    for (std::size_t q = 0; q < n; ++q) {
      m_positions[0].push_back(q);
    }
    Explore(0, 0);
    return m_bTruncated;
  }

 private:
  // Lists the `length` characters at `text` unless they are listed already;
  // false when they would be one more than the limit.
  bool List(const char* text, std::size_t length) {
    if (m_listed.Find(text, length) != CCandidateIndex::kNone) {
      return true;
    }
    if (m_list.size() >= m_limit) {
      m_bTruncated = true;
      return false;
    }
    m_list.emplace_back(text, length);
    m_listed.AddLast();
    return true;
  }

  // Explores m_levels[level], made by deleting position `from` of its parent
  // (0 for the entered text), and writes its new deletions into
  // m_levels[level + 1].
  void Explore(std::size_t level, std::size_t from) {
    const CString& u = m_levels[level];
    const std::vector<std::size_t>& at = m_positions[level];
    const std::size_t m = u.size();
    if (m == 1) {
      List(u.data(), 1);
      return;
    }
    // Deleting any of u[0 .. firstRun) gives u's tail u[1 ..], deleting any of
    // u[head .. m) its head u[.. m - 1).  When u is one run, head is 0.
    std::size_t firstRun = 1;
    while (firstRun < m && u[firstRun] == u[0]) {
      ++firstRun;
    }
    std::size_t head = m - 1;
    while (head > 0 && u[head - 1] == u[m - 1]) {
      --head;
    }
    for (std::size_t i = 0; i < m; ++i) {
      if ((i == 0 && !List(u.data() + 1, m - 1)) || (i == head && i > 0 && !List(u.data(), m - 1))) {
        return;
      }
      // The deletion gives a new string when it lies at or after `from` and
      // keeps the positions the rightmost occurrence of the result.
      const std::size_t after = i + 1 < m ? at[i + 1] : m_nLength;
      if (i >= from && (i == 0 || m_nextSame[at[i - 1]] >= after)) {
        CString& t = m_levels[level + 1];
        t.assign(u, 0, i);
        t.append(u, i + 1, CString::npos);
        std::vector<std::size_t>& tAt = m_positions[level + 1];
        tAt.assign(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(i));
        tAt.insert(tAt.end(), at.begin() + static_cast<std::ptrdiff_t>(i) + 1, at.end());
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
  std::size_t m_nLength = 0;  // of the entered text
  // m_nextSame[q]: the next position after q holding the same character as
  // position q of the entered text, or its length when there is none.
  std::vector<std::size_t> m_nextSame;
  // m_levels[d] is the string being explored d deletions deep, and
  // m_positions[d] the positions in the entered text that it keeps.
  std::vector<CString> m_levels;
  std::vector<std::vector<std::size_t>> m_positions;
  CCandidateIndex& m_listed;  // over m_list
};

}  // namespace

bool CollectCandidatesInto(const CString& text, std::size_t limit, std::vector<CString>& list,
                           CCandidateIndex& index) {
  if (text.empty()) {
    return false;
  }
  CCandidateCollector collector(limit, list, index);
  return collector.Collect(text);
}

std::vector<CString> CollectCandidates(const CString& text, std::size_t limit, bool* truncated) {
  std::vector<CString> list;
  CCandidateIndex index(list);
  const bool cut = CollectCandidatesInto(text, limit, list, index);
  if (truncated != nullptr) {
    *truncated = cut;
  }
  return list;
}
