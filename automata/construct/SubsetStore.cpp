// The subset construction's sets.
//
// The integer NFA numbers its states breadth-first from the start, so a set
// of the construction, mostly one frontier of that search, is mostly made
// of long runs of consecutive ids, taken in increasing order: a set of
// twenty thousand chain states is often one run.  A set is stored as its
// runs (an id, then -n when the n following ids belong too), which costs
// one int per lone member and two per run, and lets the construction read a
// run's moves as one stretch of the move array.
//
// Each id has a fixed 64-bit share (a bijective mix of the id); a set's
// hash is the sum of its members' shares and of a term for its size, so it
// does not depend on the order in which the members were found, and a run's
// part is a difference of two prefix sums.  Finality is read the same way
// from prefix counts of final ids.  Taking a candidate is thus one pass over
// its members that only compares neighbours, plus O(1) per run.
//
// Equal hashes are confirmed: the same runs in the same order are equal at
// once; otherwise, with equal sizes, the candidate's members are marked
// (once per candidate) and every stored member must carry the mark, which
// is exact because neither side repeats a member.
//
// The codes of all sets lie one after another in one arena, with an offset
// per set: one allocation that grows by doubling, rather than one per set.
#include "automata/construct/SubsetStore.h"

#include <algorithm>

#include "base/Hash.h"

namespace {

std::uint64_t Share(std::size_t id) { return MixBits(static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15u); }

}  // namespace

CSubsetStore::CSubsetStore(const std::vector<char>& finals)
    : m_share(finals.size() + 1, 0), m_finalsBelow(finals.size() + 1, 0), m_mark(finals.size(), 0) {
  for (std::size_t id = 0; id < finals.size(); ++id) {
    m_share[id + 1] = m_share[id] + Share(id);
    m_finalsBelow[id + 1] = m_finalsBelow[id] + (finals[id] != 0 ? 1 : 0);
  }
}

void CSubsetStore::Take(const int* members, std::size_t size) {
  m_members = members;
  m_nMembers = size;
  m_token = 0;
  // A run of one member takes one int, a longer run two: never more ints
  // than members.
  m_code.resize(size);
  std::size_t coded = 0;
  std::uint64_t hash = static_cast<std::uint64_t>(size) * 0xd6e8feb86659fd93u;
  bool final = false;
  // Invariant: members[0 .. k) are coded into m_code[0 .. coded), hashed and
  // checked for finality.
  for (std::size_t k = 0; k < size;) {
    const int low = members[k];
    std::size_t end = k + 1;
    while (end < size && members[end] == members[end - 1] + 1) {
      ++end;
    }
    const auto high = static_cast<std::size_t>(low) + (end - k);
    m_code[coded++] = low;
    if (end - k > 1) {
      m_code[coded++] = -static_cast<int>(end - k - 1);
    }
    hash += m_share[high] - m_share[static_cast<std::size_t>(low)];
    final = final || m_finalsBelow[high] != m_finalsBelow[static_cast<std::size_t>(low)];
    k = end;
  }
  m_code.resize(coded);
  m_hash = hash;
  m_bFinal = final;
}

bool CSubsetStore::Equal(int set) {
  if (m_sizes[static_cast<std::size_t>(set)] != m_nMembers) {
    return false;
  }
  if (std::equal(CodeBegin(set), CodeEnd(set), m_code.begin(), m_code.end())) {
    return true;
  }
  if (m_token == 0) {  // mark the candidate's members once
    m_token = ++m_nextToken;
    for (std::size_t k = 0; k < m_nMembers; ++k) {
      m_mark[static_cast<std::size_t>(m_members[k])] = m_token;
    }
  }
  bool equal = true;
  ForEachRun(set, [&](int low, int high) {
    for (int id = low; id < high && equal; ++id) {
      equal = m_mark[static_cast<std::size_t>(id)] == m_token;
    }
  });
  return equal;
}

int CSubsetStore::Find() {
  const CHashedPosition* found =
      m_index.Find(m_hash, [&](const CHashedPosition& slot) { return slot.hash == m_hash && Equal(slot.position); });
  return found == nullptr ? -1 : found->position;
}

void CSubsetStore::Add() {
  m_index.Insert({m_hash, Count()});
  m_codes.insert(m_codes.end(), m_code.begin(), m_code.end());
  m_codeStart.push_back(m_codes.size());
  m_sizes.push_back(m_nMembers);
}
