// Equivalence and inclusion of two complete DFAs over one alphabet.
//
// Equivalence by union-find (Hopcroft and Karp, 1971): the states of both
// automata are the elements of one union-find forest; the starts are merged
// first, and each merged pair (p, q) merges next(p, c) with next(q, c) for
// every symbol c.  Two merged states must agree on finality: when they do
// for every pair met, the merged classes form a bisimulation between the two
// automata, so they accept the same language; when some merged pair
// disagrees, the string that led both to it tells the languages apart.
// Each merge joins two classes, so there are at most n1 + n2 - 1 merges, each
// with `symbols` finds: O((n1 + n2) * symbols * α) time and two arrays of
// n1 + n2 entries (the forest and the work list).
//
// The least strings of the differences come from the product: a pair (p, q)
// stands for the strings that lead the first DFA to p and the second to q;
// such a string is in the first language only when p is final and q is not,
// in the second only in the reverse case.  The pairs are visited
// breadth-first from (start, start), each pair's successors taken symbol by
// symbol in alphabetical order.  The path that first reaches a pair is then
// the least string reaching it in shortlex order (length first, then
// alphabetical): pairs are discovered in the shortlex order of those least
// strings, because a queue taken in order and extended symbol by symbol in
// order enumerates the strings in that order.  So the first pair found in
// the first language only gives the least string of L1 \ L2, the first in
// the second only that of L2 \ L1, and the earlier of the two is the least
// string of the symmetric difference.  The search stops once both are found.
//
// The pairs met are found again through an open-address table keyed by the
// pair, so memory follows the pairs met (parent, symbol and the two states
// per pair, and a slot of the table), never n1 * n2.  At most n1 * n2 pairs,
// each with `symbols` successors; the search runs only when union-find has
// found the languages different.
#include "language/ProductSearch.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "base/Hash.h"
#include "base/OpenTable.h"

namespace {

// A met pair filed under the two states packed in one word.
struct CPairSlot {
  std::uint64_t key = 0;
  int node = -1;  // -1: empty

  bool Used() const { return node >= 0; }
  std::uint64_t Home() const { return MixBits(key); }
};

int FindRoot(std::vector<int>& parent, int x) {
  // Path halving: every other node on the way points to its grandparent.
  while (parent[static_cast<std::size_t>(x)] != x) {
    const int up = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
    parent[static_cast<std::size_t>(x)] = up;
    x = up;
  }
  return x;
}

}  // namespace

bool SameLanguageByUnion(const CLanguageDfa& first, const CLanguageDfa& second, int& pairs) {
  const int n1 = first.m_nStates;
  const int k = first.Symbols();
  std::vector<int> parent(static_cast<std::size_t>(n1 + second.m_nStates));
  for (std::size_t x = 0; x < parent.size(); ++x) {
    parent[x] = static_cast<int>(x);
  }
  std::vector<std::pair<int, int>> pending;
  pairs = 0;
  const auto merge = [&](int p, int q) {
    const int a = FindRoot(parent, p);
    const int b = FindRoot(parent, n1 + q);
    if (a == b) {
      return true;
    }
    if (first.IsFinal(p) != second.IsFinal(q)) {
      return false;
    }
    parent[static_cast<std::size_t>(a)] = b;
    pending.emplace_back(p, q);
    ++pairs;
    // Each merge joins two classes: at most n1 + n2 - 1 of them.
    assert(pairs < static_cast<int>(parent.size()));
    return true;
  };
  if (!merge(first.m_start, second.m_start)) {
    return false;
  }
  // Invariant: every merged pair agrees on finality; the pairs on the list
  // still have their successors to merge.
  while (!pending.empty()) {
    const auto [p, q] = pending.back();
    pending.pop_back();
    for (int c = 0; c < k; ++c) {
      if (!merge(first.Next(p, c), second.Next(q, c))) {
        return false;
      }
    }
  }
  return true;
}

void SearchProduct(const CLanguageDfa& first, const CLanguageDfa& second, CLanguageComparisonResult& result) {
  const int k = first.Symbols();
  COpenTable<CPairSlot> index;
  const auto keyOf = [](int p, int q) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32) | static_cast<std::uint32_t>(q);
  };
  // Per node: its two states, the node it was reached from and on which symbol.
  std::vector<int> left{first.m_start};
  std::vector<int> right{second.m_start};
  std::vector<int> parent{-1};
  std::vector<int> symbol{-1};
  index.Insert({keyOf(first.m_start, second.m_start), 0});
  int firstOnly = -1;
  int secondOnly = -1;
  const auto judge = [&](int node) {
    const bool inFirst = first.IsFinal(left[static_cast<std::size_t>(node)]);
    const bool inSecond = second.IsFinal(right[static_cast<std::size_t>(node)]);
    if (inFirst && !inSecond && firstOnly < 0) {
      firstOnly = node;
    }
    if (inSecond && !inFirst && secondOnly < 0) {
      secondOnly = node;
    }
  };
  judge(0);
  // Invariant: nodes are numbered in the shortlex order of their least
  // strings; nodes below `i` have all their successors numbered.
  for (std::size_t i = 0; i < left.size() && (firstOnly < 0 || secondOnly < 0); ++i) {
    const int p = left[i];
    const int q = right[i];
    for (int c = 0; c < k; ++c) {
      const int np = first.Next(p, c);
      const int nq = second.Next(q, c);
      const std::uint64_t key = keyOf(np, nq);
      const bool met = index.Find(MixBits(key), [&](const CPairSlot& slot) { return slot.key == key; }) != nullptr;
      if (!met) {
        const int node = static_cast<int>(left.size());
        index.Insert({key, node});
        left.push_back(np);
        right.push_back(nq);
        parent.push_back(static_cast<int>(i));
        symbol.push_back(c);
        // Breadth-first: a node's parent was numbered before it, and the
        // siblings of one parent come in symbol order.
        assert(parent.back() < node);
        assert(parent[static_cast<std::size_t>(node - 1)] != static_cast<int>(i) ||
               symbol[static_cast<std::size_t>(node - 1)] < c);
        judge(node);
      }
    }
  }
  result.m_nProductStates = static_cast<int>(left.size());
  const auto spell = [&](int node) {
    CString text;
    for (; parent[static_cast<std::size_t>(node)] >= 0; node = parent[static_cast<std::size_t>(node)]) {
      text += first.m_alphabet[static_cast<std::size_t>(symbol[static_cast<std::size_t>(node)])];
    }
    return CString(text.rbegin(), text.rend());
  };
  const CString firstText = firstOnly >= 0 ? spell(firstOnly) : CString();
  const CString secondText = secondOnly >= 0 ? spell(secondOnly) : CString();
  SettleDifferences(result, firstOnly >= 0 ? &firstText : nullptr, secondOnly >= 0 ? &secondText : nullptr);
}

void SettleDifferences(CLanguageComparisonResult& result, const CString* firstOnly, const CString* secondOnly) {
  result.m_bFirstInSecond = firstOnly == nullptr;
  result.m_bSecondInFirst = secondOnly == nullptr;
  result.m_bEquivalent = firstOnly == nullptr && secondOnly == nullptr;
  result.m_strFirstOnly = firstOnly != nullptr ? *firstOnly : CString();
  result.m_strSecondOnly = secondOnly != nullptr ? *secondOnly : CString();
  result.m_strCounterexample.clear();
  result.m_nSide = SIDE_NONE;
  const auto shortlexLess = [](const CString& a, const CString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  // The two differences are disjoint, so their least strings never tie.
  if (firstOnly != nullptr && (secondOnly == nullptr || shortlexLess(*firstOnly, *secondOnly))) {
    result.m_strCounterexample = *firstOnly;
    result.m_nSide = SIDE_FIRST;
  } else if (secondOnly != nullptr) {
    result.m_strCounterexample = *secondOnly;
    result.m_nSide = SIDE_SECOND;
  }
}
