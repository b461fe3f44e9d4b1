// The sets of NFA state ids that the subset construction has met, each
// once, in the order they were made: kept as runs of consecutive ids and
// found again through a hash that does not depend on the members' order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/OpenTable.h"

class CSubsetStore {
 public:
  // `finals` holds, per id, whether the state is final.
  explicit CSubsetStore(const std::vector<char>& finals);

  int Count() const { return static_cast<int>(m_sizes.size()); }

  // Takes members[0 .. size) (distinct ids, in any order) as the candidate
  // that Final, Find and Add then speak of.
  void Take(const int* members, std::size_t size);
  // Some member of the candidate is final.
  bool Final() const { return m_bFinal; }
  // The stored set equal to the candidate as a set; -1 when there is none.
  int Find();
  // Stores the candidate as the next set.
  void Add();

  // Calls visit(low, high) for each run of consecutive ids low .. high - 1
  // of the set, in the order its members were taken.
  template <typename Visit>
  void ForEachRun(int set, Visit visit) const {
    const int* code = CodeBegin(set);
    const int* end = CodeEnd(set);
    while (code != end) {
      const int low = *code++;
      int high = low + 1;
      if (code != end && *code < 0) {
        high -= *code++;
      }
      visit(low, high);
    }
  }

 private:
  // Every set as its runs in order (an id, followed by -n when the n ids
  // after it are members too), one after another in one arena: set s is
  // m_codes[m_codeStart[s] .. m_codeStart[s + 1]).
  std::vector<int> m_codes;
  std::vector<std::size_t> m_codeStart{0};
  std::vector<std::size_t> m_sizes;  // per set, its number of members
  const int* CodeBegin(int set) const { return m_codes.data() + m_codeStart[static_cast<std::size_t>(set)]; }
  const int* CodeEnd(int set) const { return m_codes.data() + m_codeStart[static_cast<std::size_t>(set) + 1]; }
  CPositionTable m_index;              // hash -> the stored sets with that hash
  std::vector<std::uint64_t> m_share;  // per id + 1: the sum of the shares of the ids below
  std::vector<int> m_finalsBelow;      // per id + 1: the number of final ids below

  // The candidate.
  const int* m_members = nullptr;
  std::size_t m_nMembers = 0;
  std::vector<int> m_code;
  std::uint64_t m_hash = 0;
  bool m_bFinal = false;
  // One mark per id for comparing sets of different order; m_token is the
  // mark of the current candidate (0: not marked yet).
  std::vector<int> m_mark;
  int m_token = 0;
  int m_nextToken = 0;

  bool Equal(int set);
};
