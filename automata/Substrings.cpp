// Candidate substrings and the accepted-substrings run.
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
// complete (a string's subtree holds only shorter strings, so it is never
// met again while it is still being explored); the second exploration would
// list nothing new.  Two more shortcuts keep the work per string small:
// - deleting either of two equal neighbours gives the same string, so only
//   the first of a run of equal characters is deleted;
// - a string of m characters made from one of m+1 occurs in it contiguously
//   exactly when it is its tail or its head, that is when the deleted
//   character lies in the first or the last run of equal characters.
//
// Cost: the number of distinct strings reachable by deletions grows as 2^n,
// so the limit bounds the work.  Every explored string u of two or more
// characters lists its tail u[1..] first; u is fixed by its first character
// and that tail, so at most (distinct characters) × (listed candidates)
// strings are explored before the list is full.  On a random 300-letter text
// the limit of 100000 candidates is reached within the last twenty or so
// characters; each explored string costs one hash lookup per run of equal
// characters.
//
// The run then tests "@" (the empty string), the whole text and each
// candidate for a derivation from the start variable, in that order; each
// test is the polynomial search of CGrammar::Derives.

#include "automata/Substrings.h"

#include <unordered_map>

namespace {

// What the collector knows about a string it has met.
enum : unsigned char {
  kExplored = 1,  // its deletions have been (or are being) explored
  kListed = 2,    // it is in the candidate list
};

class CCandidateCollector {
 public:
  CCandidateCollector(std::size_t limit, std::vector<CString>& list) : m_limit(limit), m_list(list) {}

  // Collects the candidates of `text`; returns whether the list was cut off.
  bool Collect(const CString& text) {
    m_levels.assign(text.size() + 1, CString());
    m_levels[0] = text;
    m_seen[text] = kExplored;
    Explore(0);
    return m_bTruncated;
  }

 private:
  // Lists `t` unless it is listed already; false when the list is full.
  bool List(const CString& t, unsigned char& flags) {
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

  // Explores m_levels[level], writing its deletions into m_levels[level + 1].
  void Explore(std::size_t level) {
    const CString& u = m_levels[level];
    const std::size_t m = u.size();
    if (m == 1) {
      List(u, m_seen[u]);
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
    for (std::size_t i = 0; i < m && !m_bTruncated; ++i) {
      if (i > 0 && u[i] == u[i - 1]) {
        continue;
      }
      t.assign(u, 0, i);
      t.append(u, i + 1, CString::npos);
      unsigned char& flags = m_seen[t];
      if ((i < firstRun || i >= m - lastRun) && !List(t, flags)) {
        return;
      }
      if ((flags & kExplored) == 0) {
        flags |= kExplored;
        Explore(level + 1);
      }
    }
  }

  const std::size_t m_limit;
  std::vector<CString>& m_list;
  bool m_bTruncated = false;
  // m_levels[d] is the string being explored d deletions deep.
  std::vector<CString> m_levels;
  // Every string met so far, with its kExplored and kListed flags.
  std::unordered_map<CString, unsigned char> m_seen;
};

// Appends `text` with the derivation just found to the run.
void Record(const CGrammar& grammar, const CString& text, int depth, const std::vector<int>& path,
            CSubstringRun& run) {
  CAcceptedSubstring accepted;
  accepted.m_strText = text;
  for (int k = 0; k <= depth; ++k) {
    accepted.m_strSteps.push_back(grammar.GetProduction(path[static_cast<std::size_t>(k)]));
  }
  run.m_accepted.push_back(std::move(accepted));
}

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

CSubstringRun FindAcceptedSubstrings(const CGrammar& grammar, const CString& text, std::size_t limit) {
  CSubstringRun run;
  std::vector<int> path;
  const CString empty(1, EMPTY_SYMBOL);
  for (const CString* whole : {&empty, &text}) {
    int depth = 0;
    if (grammar.Derives(*whole, depth, path)) {
      Record(grammar, *whole, depth, path, run);
    }
  }
  const std::vector<CString> candidates = CollectCandidates(text, limit, &run.m_bTruncated);
  std::unordered_map<CString, bool> accepted;
  for (const CAcceptedSubstring& a : run.m_accepted) {
    accepted[a.m_strText] = true;
  }
  for (const CString& candidate : candidates) {
    int depth = 0;
    if (accepted.count(candidate) == 0 && grammar.Derives(candidate, depth, path)) {
      Record(grammar, candidate, depth, path, run);
      accepted[candidate] = true;
    }
  }
  return run;
}
