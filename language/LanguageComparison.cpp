// Equivalence and inclusion by a product of the minimal DFAs.
//
// A pair (p, q) of the product stands for the strings that lead the first
// DFA to p and the second to q; the string is in the first language only
// when p is final and q is not, in the second only in the reverse case.
// The pairs are visited breadth-first from (start, start), each pair's
// successors taken symbol by symbol in alphabetical order.  The path that
// first reaches a pair is then the least string reaching it in shortlex
// order (length first, then alphabetical): pairs are discovered in the
// shortlex order of those least strings, because a queue taken in order
// and extended symbol by symbol in order enumerates the strings in that
// order.  So the first pair found in the first language only gives the
// least string of L1 \ L2, the first in the second only that of L2 \ L1,
// and the earlier of the two is the least string of the symmetric
// difference.  The search stops once both are found.
//
// Cost: at most n1 * n2 pairs, each with `symbols` successors; equivalent
// minimal automata are isomorphic, so an equivalence is confirmed after
// n1 = n2 pairs.  Pairs are indexed by a dense table while n1 * n2 is
// modest, by a hash map beyond.  Memory per visited pair: its parent, its
// symbol and its two states.
#include "language/LanguageComparison.h"

#include <unordered_map>

#include "language/LanguageBuilder.h"
#include "language/LanguageMinimizer.h"

namespace {

// The pair index, dense or hashed.
class CPairIndex {
 public:
  CPairIndex(int firstStates, int secondStates) : m_nSecond(secondStates) {
    const long long cells = static_cast<long long>(firstStates) * secondStates;
    m_bDense = cells <= (1LL << 24);
    if (m_bDense) {
      m_dense.assign(static_cast<std::size_t>(cells), -1);
    }
  }
  // The node of (p, q), made `fresh` when it is new; returns the node and
  // whether it was new.
  std::pair<int, bool> Find(int p, int q, int fresh) {
    const long long key = static_cast<long long>(p) * m_nSecond + q;
    if (m_bDense) {
      int& node = m_dense[static_cast<std::size_t>(key)];
      if (node >= 0) {
        return {node, false};
      }
      node = fresh;
      return {fresh, true};
    }
    const auto [at, added] = m_hashed.emplace(key, fresh);
    return {at->second, added};
  }

 private:
  int m_nSecond;
  bool m_bDense;
  std::vector<int> m_dense;
  std::unordered_map<long long, int> m_hashed;
};

}  // namespace

CLanguageComparisonResult CLanguageComparison::Compare(const CLanguageDfa& first, const CLanguageDfa& second) {
  const CString alphabet = CLanguageDfa::UnitedAlphabet(first.m_alphabet, second.m_alphabet);
  const CLanguageDfa a = CLanguageMinimizer::Minimize(first.OverAlphabet(alphabet));
  const CLanguageDfa b = CLanguageMinimizer::Minimize(second.OverAlphabet(alphabet));
  return CompareMinimal(a, b);
}

CLanguageComparisonResult CLanguageComparison::CompareMinimal(const CLanguageDfa& first, const CLanguageDfa& second) {
  // Both must read one alphabet; otherwise compare through the united one.
  if (first.m_alphabet != second.m_alphabet) {
    return Compare(first, second);
  }
  CLanguageComparisonResult result;
  result.m_nFirstStates = first.m_nStates;
  result.m_nSecondStates = second.m_nStates;
  const int k = first.Symbols();
  CPairIndex index(first.m_nStates, second.m_nStates);
  // Per node: its two states, the node it was reached from and on which symbol.
  std::vector<int> left{first.m_start};
  std::vector<int> right{second.m_start};
  std::vector<int> parent{-1};
  std::vector<int> symbol{-1};
  index.Find(first.m_start, second.m_start, 0);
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
      const auto [node, added] = index.Find(np, nq, static_cast<int>(left.size()));
      if (added) {
        left.push_back(np);
        right.push_back(nq);
        parent.push_back(static_cast<int>(i));
        symbol.push_back(c);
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
  result.m_bFirstInSecond = firstOnly < 0;
  result.m_bSecondInFirst = secondOnly < 0;
  result.m_bEquivalent = firstOnly < 0 && secondOnly < 0;
  if (firstOnly >= 0) {
    result.m_strFirstOnly = spell(firstOnly);
  }
  if (secondOnly >= 0) {
    result.m_strSecondOnly = spell(secondOnly);
  }
  // Node numbers follow shortlex order, so the smaller node is the lesser string.
  if (firstOnly >= 0 && (secondOnly < 0 || firstOnly < secondOnly)) {
    result.m_strCounterexample = result.m_strFirstOnly;
    result.m_nSide = SIDE_FIRST;
  } else if (secondOnly >= 0) {
    result.m_strCounterexample = result.m_strSecondOnly;
    result.m_nSide = SIDE_SECOND;
  }
  return result;
}

bool CLanguageComparison::CompareGrammars(const CGrammar& first, const CGrammar& second,
                                          CLanguageComparisonResult& result, CString& reason,
                                          const CLanguageLimits& limits) {
  CLanguageDfa a;
  CLanguageDfa b;
  CString why;
  if (!CLanguageBuilder::FromGrammar(first, a, why, limits)) {
    reason = "First grammar: " + why;
    return false;
  }
  if (!CLanguageBuilder::FromGrammar(second, b, why, limits)) {
    reason = "Second grammar: " + why;
    return false;
  }
  result = Compare(a, b);
  return true;
}
