// The working tables of the minimisation: which pairs of states are known to
// be distinguishable, and which pairs become so when a given pair does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Marks for the pairs of n states, kept symmetric: one bit per ordered pair,
// so the marks of 1000 states fit in 125 KB.
class CPairMarks {
 public:
  explicit CPairMarks(int n) : m_n(n), m_bits((static_cast<std::size_t>(n) * n + 63) / 64, 0) {}

  bool IsMarked(int a, int b) const {
    const std::size_t i = Index(a, b);
    return (m_bits[i / 64] >> (i % 64)) & 1U;
  }
  // Marks (a, b) in both orientations.
  void Mark(int a, int b) {
    Set(Index(a, b));
    Set(Index(b, a));
  }

 private:
  int m_n;
  std::vector<std::uint64_t> m_bits;  // row-major n x n
  std::size_t Index(int a, int b) const { return static_cast<std::size_t>(a) * m_n + b; }
  void Set(std::size_t i) { m_bits[i / 64] |= std::uint64_t{1} << (i % 64); }
};

// The list of a pair (x, y): every pair (u, v) that moves to (x, y), in
// either orientation, on some symbol, and so becomes distinguishable when
// (x, y) does.  Rather than filing each pair under its successor pair while
// scanning (n^2 x symbols entries), the lists are read off the inverted
// successor table: the list of (x, y) on symbol c is every u moving to x on
// c paired with every v moving to y on c.  That holds every pair the scan
// would have filed, and a few more that the scan would have marked anyway,
// so the marking it leads to is the same.
class CPairLists {
 public:
  // `successors[p * symbols + c]` is the successor of state p on symbol c,
  // -1 for none.
  CPairLists(int states, int symbols, const std::vector<int>& successors);

  int Symbols() const { return m_nSymbols; }
  // The states that move to `state` on symbol index `c`: [begin, end).
  const int* Begin(int c, int state) const {
    return m_sources.data() + m_start[static_cast<std::size_t>(c) * (m_nStates + 1) + state];
  }
  const int* End(int c, int state) const {
    return m_sources.data() + m_start[static_cast<std::size_t>(c) * (m_nStates + 1) + state + 1];
  }
  // Per state, 1 when some string leads it to a final state (`final` per
  // state): the states distinguishable from the implicit dead state.  Found
  // backwards from the final states over the inverted table.
  std::vector<char> ReachFinal(const std::vector<char>& final) const;

 private:
  int m_nStates;
  int m_nSymbols;
  std::vector<int> m_start;    // per symbol, per state: where its sources begin in m_sources
  std::vector<int> m_sources;  // the sources grouped by symbol and target, each group ascending
};
