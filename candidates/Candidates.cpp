// Candidate substrings of an entered string.
//
// The candidates are defined by a recursion: exploring a string deletes each
// of its characters in turn, from the first to the last; a result that occurs
// contiguously in the string it was made from is listed (once), and the
// result is explored in turn, whether listed or not.  A string of one
// character lists itself.  Taken literally that visits every order of
// deletions, about e·n! explorations for n characters.
//
// The collector explores every distinct string once, and tells without any
// table of explored strings which deletions give a string not met before.
// Exploring a string again would list nothing new: its first exploration
// listed every candidate of its subtree, and it is complete by then (a
// string's subtree holds only shorter strings, so it is never met while it is
// still being explored).  So the list and its order stay exactly those of the
// recursion.  Which deletions are new follows from the positions in the text
// that an explored string keeps:
// - A deletion before the position where the string's parent was cut gives a
//   string met before.  Say u was made from v by deleting position p, and
//   q < p: the deletion at q came first in v's loop, so v without q has been
//   explored completely, and u without q is one of its descendants.
// - The deletions at or after that position enumerate the sets of deleted
//   positions in lexicographic order, so each string is first met with the
//   lexicographically least set that makes it, which is the one keeping its
//   rightmost occurrence in the text.  An explored string keeps its rightmost
//   occurrence; deleting its character i spoils that exactly when the
//   character before (at text position a) has a copy of itself after a and
//   before the next kept position.  One look-up in a table of next equal
//   characters decides it.  (Deleting either of two equal neighbours gives
//   the same string; this rule keeps only the first.)
// A string made from u by one deletion occurs in u contiguously exactly when
// it is u's tail or head, that is when the deleted character lies in u's
// first or last run of equal characters: the tail is listed at the first
// deletion, the head at the first deletion of the last run.
//
// Cost: the number of distinct strings reachable by deletions grows as 2^n,
// and the limit is what bounds the work.  Every explored string u of two or
// more characters lists its tail at once or finds it listed; u is determined
// by its first character and that tail, so at most (distinct characters) ×
// (limit) strings are explored before the list is full, and in practice
// 1.2 to 1.4 per candidate.  Each explored string costs O(its length) plus two
// look-ups (its tail and its head) in the hash index of the list.  A random
// 300-letter text fills the limit of 100000 candidates within its last twenty
// or so characters.
//
// The recursion runs on an explicit stack of frames, one per level of
// deletion, beside the strings of those levels: the model's API takes a text
// of any length (the program itself allows 300 characters), and the depth of
// its exploration must not be that of the call stack.
//
// The list goes into one arena of texts (no allocation per candidate), and
// the hash of a text is computed once for the look-up and the insertion.
// Only the starts of runs are deletions that matter, so an explored string
// steps over each of its runs: eight characters at a time, since the runs of
// a block string such as a^100 b^100 c^100 are a hundred long.
//
// Links for the derivation search.  A string explored right after it was
// listed (as its parent's tail or head) knows its place in the list, and its
// own tail and head are listed or found at its first deletion and at the
// first deletion of its last run.  The collector notes both in the index's
// CCandidateLinks, so that the search, whose rests are a candidate's tail
// (right-linear) or head (left-linear), follows a link instead of hashing
// the rest.  With a 300-letter block string 99% of the candidates get both;
// the others are mostly the last ones listed, never explored before the
// limit.

#include "candidates/Candidates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Hash.h"

namespace {

// Eight copies of the character `c`, to compare eight characters at once.
std::uint64_t EightOf(char c) { return 0x0101010101010101u * static_cast<unsigned char>(c); }

std::uint64_t EightAt(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, 8);
  return word;
}

// The first position from `i` on (at most `m`) whose character differs from
// `c`.  Runs of a block string are a hundred characters long, and every
// explored string steps over each of its runs, so they are compared eight
// characters at a time.
std::size_t SkipRun(const char* u, std::size_t i, std::size_t m, char c) {
  const std::uint64_t eight = EightOf(c);
  while (i + 8 <= m && EightAt(u + i) == eight) {
    i += 8;
  }
  while (i < m && u[i] == c) {
    ++i;
  }
  return i;
}

// The start of the run of `c` that ends just before position `end`.
std::size_t RunStart(const char* u, std::size_t end, char c) {
  const std::uint64_t eight = EightOf(c);
  while (end >= 8 && EightAt(u + end - 8) == eight) {
    end -= 8;
  }
  while (end > 0 && u[end - 1] == c) {
    --end;
  }
  return end;
}

class CCandidateCollector {
 public:
  CCandidateCollector(std::size_t limit, CTextArena& list, CCandidateIndex& listed)
      : m_limit(limit), m_list(list), m_listed(listed), m_links(listed.m_links) {}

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
    m_list.Reserve(std::min(m_limit, std::size_t{1} << std::min<std::size_t>(n, 20)));
    m_levels.assign(n + 1, CString());
    m_frames.assign(n + 1, CFrame());
    m_positions.assign(n + 1, std::vector<std::uint32_t>());
    m_levels[0] = text;
    for (std::size_t q = 0; q < n; ++q) {
      m_positions[0].push_back(static_cast<std::uint32_t>(q));
    }
    ExploreAll();
    return m_bTruncated;
  }

 private:
  // Lists the `length` characters at `text` unless they are listed already
  // (which a string never met before cannot be); returns their position in
  // the list, or -1 when they would be one more than the limit.
  std::int64_t List(const char* text, std::size_t length, bool neverMet) {
    const std::uint64_t hash = HashText({text, length});
    if (!neverMet) {
      const std::size_t found = m_listed.Find(text, length, hash);
      if (found != CCandidateIndex::kNone) {
        return static_cast<std::int64_t>(found);
      }
    }
    if (m_list.size() >= m_limit) {
      m_bTruncated = true;
      return -1;
    }
    m_list.Add(text, length);
    m_listed.AddLast(hash);
    return static_cast<std::int64_t>(m_list.size()) - 1;
  }

  // Notes that list entry `to` is the tail or head (`links`) of entry
  // `from`, when `from` is known (not -2).
  void Link(std::vector<std::int64_t>& links, std::int64_t from, std::int64_t to) {
    if (from < 0) {
      return;
    }
    if (links.size() < m_list.size()) {
      links.resize(m_list.size(), -2);
    }
    links[static_cast<std::size_t>(from)] = to;
  }

  // Begins the exploration of m_levels[level], made by deleting position
  // `from` of its parent (0 for the entered text); `number` is its position
  // in the list when known, else -2.  A string of one character lists itself
  // and has nothing to delete: its frame starts finished.
  void Begin(std::size_t level, std::size_t from, std::int64_t number) {
    const CString& u = m_levels[level];
    const std::size_t m = u.size();
    CFrame& frame = m_frames[level];
    frame.from = from;
    frame.next = 0;
    frame.number = number;
    if (m == 1) {
      List(u.data(), 1, false);
      frame.next = 1;
      return;
    }
    // Deleting any character of u's first run gives its tail u[1 ..] (listed
    // at the first deletion), deleting any of u[head .. m) its head
    // u[.. m - 1).  When u is one run, head is 0.
    frame.head = RunStart(u.data(), m - 1, u[m - 1]);
  }

  // Explores the entered text (m_levels[0]) depth first: the recursion of the
  // definition, with m_frames as its stack so that the depth of the text
  // (one level per deleted character) never meets the depth of the call
  // stack.  Invariant: m_frames[0 .. level] are the explorations under way,
  // each m_levels[d + 1] the string its level d is exploring (made by
  // deleting position m_frames[d].next of m_levels[d]), and every deletion
  // before m_frames[d].next has been handled.
  void ExploreAll() {
    std::size_t level = 0;
    Begin(0, 0, -2);
    while (!m_bTruncated) {
      CFrame& frame = m_frames[level];
      const CString& u = m_levels[level];
      const std::vector<std::uint32_t>& at = m_positions[level];
      const std::size_t m = u.size();
      const std::size_t i = frame.next;
      if (i >= m) {
        // This string is explored completely; its parent goes on after the
        // deletion that made it.
        if (level == 0) {
          return;
        }
        --level;
        m_frames[level].next = NextDeletion(m_frames[level], m_levels[level]);
        continue;
      }
      // The deletion gives a string not met before when it lies at or after
      // `from` and leaves the rightmost occurrence of the result.
      const std::size_t after = i + 1 < m ? at[i + 1] : m_nLength;
      const bool neverMet = i >= frame.from && (i == 0 || m_nextSame[at[i - 1]] >= after);
      // The child is u's tail or head when the deletion lies in u's first or
      // last run; then its position in the list is known, and so is a link
      // of u's for the derivation search.  (A string of one run has one
      // child, its tail and head at once.)
      std::int64_t listed = -2;
      if (i == 0 || i == frame.head) {
        listed = i == 0 ? List(u.data() + 1, m - 1, neverMet) : List(u.data(), m - 1, neverMet);
        if (listed == -1) {
          return;
        }
        if (i == 0) {
          Link(m_links.m_tail, frame.number, listed);
        }
        if (i == frame.head) {
          Link(m_links.m_head, frame.number, listed);
        }
      }
      if (!neverMet) {
        frame.next = NextDeletion(frame, u);
        continue;
      }
      CString& t = m_levels[level + 1];
      t.assign(u, 0, i);
      t.append(u, i + 1, CString::npos);
      std::vector<std::uint32_t>& tAt = m_positions[level + 1];
      tAt.assign(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(i));
      tAt.insert(tAt.end(), at.begin() + static_cast<std::ptrdiff_t>(i) + 1, at.end());
      ++level;
      Begin(level, i, listed);
    }
  }

  // One exploration under way: the string of its level, made by deleting
  // position `from` of its parent, is at deletion `next`; deleting any
  // position from `head` on gives its head.
  struct CFrame {
    std::size_t from = 0;
    std::size_t next = 0;
    std::size_t head = 0;
    std::int64_t number = -2;  // the string's position in the list; -2 unknown
  };

  // The deletion after `frame.next` of `u` (the frame's string) that can do
  // anything.  Those before `from` give strings met before and only list u's
  // tail (at 0) or head (at `head`), so the loop goes straight from one of
  // these to the next.  From `from` on, deleting a character equal to the
  // one before it gives a string met before (the same as deleting that one),
  // and lists nothing (u's head starts a run): only the starts of runs
  // count.
  static std::size_t NextDeletion(const CFrame& frame, const CString& u) {
    std::size_t i = frame.next + 1;
    if (i < frame.from) {
      return i <= frame.head && frame.head < frame.from ? frame.head : frame.from;
    }
    return i < u.size() ? SkipRun(u.data(), i, u.size(), u[i - 1]) : i;
  }

  const std::size_t m_limit;
  CTextArena& m_list;
  bool m_bTruncated = false;
  std::size_t m_nLength = 0;  // of the entered text
  // m_nextSame[q]: the next position after q holding the same character as
  // position q of the entered text, or its length when there is none.
  std::vector<std::size_t> m_nextSame;
  // m_levels[d] is the string being explored d deletions deep, and
  // m_positions[d] the positions in the entered text that it keeps.
  std::vector<CString> m_levels;
  std::vector<std::vector<std::uint32_t>> m_positions;
  std::vector<CFrame> m_frames;  // m_frames[d]: the exploration of m_levels[d]
  CCandidateIndex& m_listed;     // over m_list
  CCandidateLinks& m_links;      // m_listed's
};

}  // namespace

bool CollectCandidatesInto(const CString& text, std::size_t limit, CTextArena& list, CCandidateIndex& index) {
  if (text.empty()) {
    return false;
  }
  CCandidateCollector collector(limit, list, index);
  return collector.Collect(text);
}

std::vector<CString> CollectCandidates(const CString& text, std::size_t limit, bool* truncated) {
  CTextArena list;
  CCandidateIndex index(list);
  const bool cut = CollectCandidatesInto(text, limit, list, index);
  if (truncated != nullptr) {
    *truncated = cut;
  }
  std::vector<CString> texts;
  texts.reserve(list.size());
  for (std::size_t c = 0; c < list.size(); ++c) {
    texts.push_back(list.Text(c));
  }
  return texts;
}

CTextList CollectCandidateList(const CString& text, std::size_t limit, bool* truncated) {
  CTextList list;
  const bool cut = CollectCandidatesInto(text, limit, list.Arena(), list.KeepIndex());
  list.ListAllTexts();
  if (truncated != nullptr) {
    *truncated = cut;
  }
  return list;
}
