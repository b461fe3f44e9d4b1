// Differential tests against the grammar's own derivation search on every
// string up to length 8: random pairs of grammars (right/right, left/left,
// left/right) must compare as the brute force says, with the counterexample
// the shortest and first differing string; each grammar's automaton must
// accept exactly the derived strings, its counts by length must be the
// brute force's, and equivalent grammars must give the same minimal DFA.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageFacts.h"
#include "language/LanguageMinimizer.h"

namespace {

using namespace language_test;

constexpr int kLongest = 8;

// Per string of `strings`, whether the grammar derives it.
std::vector<bool> Memberships(const CGrammar& grammar, const std::vector<std::string>& strings) {
  COracle oracle(grammar);
  std::vector<bool> in;
  in.reserve(strings.size());
  for (const std::string& s : strings) {
    in.push_back(oracle.Derives(s));
  }
  return in;
}

void CheckPair(const CGrammar& first, const CGrammar& second) {
  const std::string alphabet = CLanguageDfa::UnitedAlphabet(SortedTerminals(first), SortedTerminals(second));
  const std::vector<std::string> strings = AllStrings(alphabet, kLongest);
  const std::vector<bool> inFirst = Memberships(first, strings);
  const std::vector<bool> inSecond = Memberships(second, strings);

  CLanguageComparisonResult result;
  CString reason;
  ASSERT_TRUE(CLanguageComparison::CompareGrammars(first, second, result, reason)) << reason;
  // The first string (shortlex) of each kind, as far as the brute force sees.
  int firstOnly = -1;
  int secondOnly = -1;
  for (std::size_t i = 0; i < strings.size(); ++i) {
    if (inFirst[i] && !inSecond[i] && firstOnly < 0) {
      firstOnly = static_cast<int>(i);
    }
    if (inSecond[i] && !inFirst[i] && secondOnly < 0) {
      secondOnly = static_cast<int>(i);
    }
  }
  if (firstOnly >= 0) {
    EXPECT_FALSE(result.m_bFirstInSecond);
    EXPECT_EQ(result.m_strFirstOnly, strings[static_cast<std::size_t>(firstOnly)]);
  }
  if (secondOnly >= 0) {
    EXPECT_FALSE(result.m_bSecondInFirst);
    EXPECT_EQ(result.m_strSecondOnly, strings[static_cast<std::size_t>(secondOnly)]);
  }
  if (firstOnly >= 0 || secondOnly >= 0) {
    const int least = firstOnly < 0 ? secondOnly : secondOnly < 0 ? firstOnly : std::min(firstOnly, secondOnly);
    EXPECT_FALSE(result.m_bEquivalent);
    EXPECT_EQ(result.m_strCounterexample, strings[static_cast<std::size_t>(least)]);
    EXPECT_EQ(result.m_nSide, least == firstOnly ? SIDE_FIRST : SIDE_SECOND);
  }
  // A witness beyond the brute force's reach must still be a true one.
  const auto checkLong = [&](bool included, int seen, const CString& witness, const CGrammar& in, const CGrammar& out) {
    if (!included) {
      EXPECT_TRUE(seen >= 0 || static_cast<int>(witness.size()) > kLongest) << witness;
      EXPECT_TRUE(COracle(in).Derives(witness)) << witness;
      EXPECT_FALSE(COracle(out).Derives(witness)) << witness;
    }
  };
  checkLong(result.m_bFirstInSecond, firstOnly, result.m_strFirstOnly, first, second);
  checkLong(result.m_bSecondInFirst, secondOnly, result.m_strSecondOnly, second, first);

  // Equivalent languages have one canonical minimal DFA.
  CLanguageDfa a;
  CLanguageDfa b;
  ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(first, a, reason)) << reason;
  ASSERT_TRUE(CLanguageBuilder::MinimalFromGrammar(second, b, reason)) << reason;
  const CLanguageDfa ua = CLanguageMinimizer::Minimize(a.OverAlphabet(alphabet));
  const CLanguageDfa ub = CLanguageMinimizer::Minimize(b.OverAlphabet(alphabet));
  EXPECT_EQ(result.m_bEquivalent, Describe(ua) == Describe(ub));

  // Each automaton accepts exactly what its grammar derives, and counts it.
  for (int side = 0; side < 2; ++side) {
    const CLanguageDfa& dfa = side == 0 ? ua : ub;
    const std::vector<bool>& in = side == 0 ? inFirst : inSecond;
    std::vector<std::uint64_t> byLength(kLongest + 1, 0);
    for (std::size_t i = 0; i < strings.size(); ++i) {
      ASSERT_EQ(dfa.Accepts(strings[i]), in[i]) << "side " << side << ": \"" << strings[i] << "\"";
      byLength[strings[i].size()] += in[i] ? 1 : 0;
    }
    // Counts over the grammar's own alphabet: strings with other symbols are
    // never derived, so the united alphabet's counts are the same.
    const std::vector<CBigCount> counts = CLanguageFacts(dfa).CountsByLength(kLongest);
    ASSERT_EQ(counts.size(), byLength.size());
    for (int l = 0; l <= kLongest; ++l) {
      EXPECT_EQ(counts[static_cast<std::size_t>(l)], CBigCount(byLength[static_cast<std::size_t>(l)])) << l;
    }
  }
}

struct Kinds {
  const char* title;
  int first;
  int second;
};

TEST(LanguageDifferential, RandomPairsAgreeWithTheDerivationSearch) {
  const Kinds kinds[] = {
      {"right/right", LIN_RIGHT, LIN_RIGHT}, {"left/left", LIN_LEFT, LIN_LEFT}, {"left/right", LIN_LEFT, LIN_RIGHT}};
  std::mt19937 random(20261214);
  for (const Kinds& k : kinds) {
    for (int round = 0; round < 80; ++round) {
      const CGrammar first = RandomGrammar(random, k.first);
      // Every fourth pair compares a grammar with a small variation of
      // itself, so that near misses and equivalent pairs come up often.
      CGrammar second = RandomGrammar(random, k.second);
      if (round % 4 == 0 && k.first == k.second) {
        second = first;
        if (second.m_nProductions > 1) {
          second.RemoveProductionAt(static_cast<int>(random() % static_cast<unsigned>(second.m_nProductions)));
        }
      }
      SCOPED_TRACE(std::string(k.title) + " round " + std::to_string(round));
      CheckPair(first, second);
      if (HasFatalFailure()) {
        return;
      }
    }
  }
}

}  // namespace
