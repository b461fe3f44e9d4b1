// The facts of a language: empty or not, finite or not, how many strings of
// each length and in all, and its first strings in shortlex order.
#pragma once

#include <vector>

#include "language/BigCount.h"
#include "language/LanguageDfa.h"

class CLanguageFacts {
 public:
  // Reads a complete DFA (minimal or not), keeping a copy of it.
  explicit CLanguageFacts(const CLanguageDfa& dfa);

  bool IsEmpty() const { return !m_bStartLive; }
  bool IsFinite() const { return m_bFinite; }
  // The number of strings of each length 0 .. longest, exactly.
  std::vector<CBigCount> CountsByLength(int longest) const;
  // The number of strings of a finite language; false for an infinite one.
  bool Count(CBigCount& total) const;
  // The first `count` strings in shortlex order (shorter first, then
  // alphabetical), or all of them when the language has fewer.  False, with
  // the reason and the strings found so far, when they lie beyond
  // `budget` cells of search (length times states).
  bool FirstStrings(int count, std::vector<CString>& strings, CString& reason, long long budget = 1LL << 28) const;

 private:
  CLanguageDfa m_dfa;
  std::vector<char> m_live;  // per state: reachable from the start and able to reach a final state
  std::vector<int> m_order;  // the live states in topological order (finite languages only)
  bool m_bStartLive = false;
  bool m_bFinite = true;
};
