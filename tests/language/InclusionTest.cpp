// The antichain comparison of two NFAs: on seeded random pairs it must
// agree with the comparison of their minimal DFAs on every verdict and
// string, and with a plain simulation of the NFAs over every string up to
// length 7 (no library code); expressions whose DFAs would be far too
// large still get the shortest, alphabetically first counterexample; and a
// search past its budget says which limit it met.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "expression/ExpressionParser.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageInclusion.h"

namespace {

// Longest string the plain simulation tries; every string up to this length over the united
// alphabet of the pair is tested.
constexpr int kLongest = 7;

// Builds a random NFA from the generator: one of five alphabets (some unsorted, like "ba"), 1 to 5
// states, each final with chance one in three, zero to two moves per state and symbol, and zero to
// two start states. A start or a move may repeat, and zero starts gives the empty language. Each
// move's symbol is an index into m_alphabet, not the character itself. The calls to random() come
// in a fixed order, so one seed always yields the same pair.
CLanguageNfa RandomNfa(std::mt19937& random) {
  const char* const alphabets[] = {"a", "ab", "ba", "b", "abc"};
  CLanguageNfa nfa;
  nfa.m_alphabet = alphabets[random() % 5];
  nfa.m_nStates = 1 + static_cast<int>(random() % 5);
  const int k = static_cast<int>(nfa.m_alphabet.size());
  for (int p = 0; p < nfa.m_nStates; ++p) {
    nfa.m_final.push_back(random() % 3 == 0 ? 1 : 0);
    for (int c = 0; c < k; ++c) {
      // Zero, one or two targets per state and symbol; two draws may pick the same target, giving
      // a duplicate move.
      for (int m = static_cast<int>(random() % 3); m > 0; --m) {
        nfa.m_moves.push_back({p, c, static_cast<int>(random() % static_cast<unsigned>(nfa.m_nStates))});
      }
    }
  }
  for (int s = static_cast<int>(random() % 3); s > 0; --s) {
    nfa.m_starts.push_back(static_cast<int>(random() % static_cast<unsigned>(nfa.m_nStates)));
  }
  return nfa;
}

// Whether the NFA accepts `text`, by following its sets of states.
bool Accepts(const CLanguageNfa& nfa, const std::string& text) {
  // Duplicate starts collapse in the set; with no starts the set is empty and every text is
  // rejected.
  std::set<int> current(nfa.m_starts.begin(), nfa.m_starts.end());
  for (const char symbol : text) {
    std::set<int> next;
    for (const CIntegerNfa::NumberedMove& m : nfa.m_moves) {
      // m.symbol indexes this NFA's own alphabet, so a character outside it (text comes from the
      // united alphabet) matches no move and empties the set.
      if (current.count(m.from) != 0 && nfa.m_alphabet[static_cast<std::size_t>(m.symbol)] == symbol) {
        next.insert(m.to);
      }
    }
    current.swap(next);
  }
  for (const int q : current) {
    if (nfa.m_final[static_cast<std::size_t>(q)] != 0) {
      return true;
    }
  }
  return false;
}

// FromMoves takes a single start state, so a fresh state numbered m_nStates copies the outgoing
// moves of every start and is final if any start is. With no starts the fresh state has no moves
// and is not final, so the DFA accepts nothing.
CLanguageDfa DfaOf(const CLanguageNfa& nfa) {
  // One start: a fresh state that moves as every start state does.
  CLanguageNfa single = nfa;
  const int fresh = nfa.m_nStates;
  single.m_nStates = fresh + 1;
  bool final = false;
  for (const int s : nfa.m_starts) {
    final = final || nfa.m_final[static_cast<std::size_t>(s)] != 0;
    for (const CIntegerNfa::NumberedMove& m : nfa.m_moves) {
      if (m.from == s) {
        single.m_moves.push_back({fresh, m.symbol, m.to});
      }
    }
  }
  single.m_final.push_back(final ? 1 : 0);
  // FromMoves is given the sorted alphabet, so every move's symbol is renumbered from its place in
  // m_alphabet to its place in sorted; for alphabet "ba", a move on index 0 ('b') becomes index 1.
  CString sorted = nfa.m_alphabet;
  std::sort(sorted.begin(), sorted.end());
  for (CIntegerNfa::NumberedMove& m : single.m_moves) {
    m.symbol = static_cast<int>(sorted.find(nfa.m_alphabet[static_cast<std::size_t>(m.symbol)]));
  }
  CLanguageDfa dfa;
  CString reason;
  // EXPECT rather than ASSERT because the function returns a value; on failure the default dfa is
  // still returned.
  EXPECT_TRUE(
      CLanguageBuilder::FromMoves(single.m_nStates, sorted, fresh, single.m_moves, single.m_final, dfa, reason));
  return dfa;
}

TEST(LanguageInclusion, AgreesWithTheDfaComparisonAndPlainSimulationOnRandomPairs) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const CLanguageNfa first = RandomNfa(random);
    const CLanguageNfa second = RandomNfa(random);
    CLanguageComparisonResult result;
    CString reason;
    ASSERT_TRUE(CLanguageInclusion::Compare(first, second, result, reason)) << reason;
    // Every field must match, including which counterexample and which only-strings are chosen, so
    // the antichain search must pick the same strings the DFA comparison picks.
    const CLanguageComparisonResult expected = CLanguageComparison::Compare(DfaOf(first), DfaOf(second));
    EXPECT_EQ(result.m_bEquivalent, expected.m_bEquivalent);
    EXPECT_EQ(result.m_bFirstInSecond, expected.m_bFirstInSecond);
    EXPECT_EQ(result.m_bSecondInFirst, expected.m_bSecondInFirst);
    EXPECT_EQ(result.m_strFirstOnly, expected.m_strFirstOnly);
    EXPECT_EQ(result.m_strSecondOnly, expected.m_strSecondOnly);
    EXPECT_EQ(result.m_strCounterexample, expected.m_strCounterexample);
    EXPECT_EQ(result.m_nSide, expected.m_nSide);
    // The plain simulation: the first differing string up to length 7.
    CString alphabet = first.m_alphabet + second.m_alphabet;
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    for (const std::string& text : AllStrings(alphabet, kLongest)) {
      if (Accepts(first, text) != Accepts(second, text)) {
        EXPECT_EQ(result.m_strCounterexample, text);
        // The side is SIDE_FIRST when the first accepts the string and the second does not.
        EXPECT_EQ(result.m_nSide, Accepts(first, text) ? SIDE_FIRST : SIDE_SECOND);
        break;
      }
    }
  }
}

// A parse failure is recorded but does not stop the test; the returned expression is then whatever
// the parser left.
CExpression Parse(const std::string& text) {
  CExpressionParser parser;
  CExpression expression;
  CString reason;
  EXPECT_TRUE(parser.Parse(text, expression, reason)) << reason;
  return expression;
}

// Power("(a+b)", 2) is "(a+b)(a+b)"; k of zero or less gives "".
std::string Power(const std::string& factor, int k) {
  std::string text;
  for (int i = 0; i < k; ++i) text += factor;
  return text;
}

struct ExpressionCase {
  std::string first;
  std::string second;
  std::string counterexample;  // meaningful unless side is SIDE_NONE (equivalent)
  int side;
};

TEST(LanguageInclusion, ExpressionsWhoseDfasWouldBeHuge) {
  // key accepts the strings whose 41st symbol from the end is a.
  const std::string key = "(a+b)*a" + Power("(a+b)", 40);  // 2^41 DFA states
  // Since (a*b)*a* already matches every string over a and b, the first case is equivalent. Where
  // key meets the same pattern with b, the string of 41 a's is the shortest and alphabetically
  // first string in key alone, and swapping the operands moves it to SIDE_SECOND.
  const ExpressionCase cases[] = {
      {key, "(a*b)*a*a" + Power("(a+b)", 40), "", SIDE_NONE},
      {key, "(a+b)*b" + Power("(a+b)", 40), Power("a", 41), SIDE_FIRST},
      {"(a+b)*b" + Power("(a+b)", 40), key, Power("a", 41), SIDE_SECOND},
      // The second takes only those ending in a: the least string left out
      // ends in b.
      {key, "(a+b)*a" + Power("(a+b)", 39) + "a", Power("a", 40) + "b", SIDE_FIRST},
      {"a*", "(a+b)*", "b", SIDE_SECOND},
      {"@", "\xE2\x88\x85", "", SIDE_FIRST},
      {"\xE2\x88\x85", "\xE2\x88\x85*b", "b", SIDE_SECOND},
  };
  for (const ExpressionCase& c : cases) {
    SCOPED_TRACE(c.first + "  vs  " + c.second);
    CLanguageComparisonResult result;
    CString reason;
    ASSERT_TRUE(CLanguageComparison::CompareExpressions(Parse(c.first), Parse(c.second), result, reason)) << reason;
    EXPECT_EQ(result.m_bEquivalent, c.side == SIDE_NONE);
    EXPECT_EQ(result.m_nSide, c.side);
    EXPECT_EQ(result.m_strCounterexample, c.counterexample);
  }
}

// A limit that is too small must make the comparison fail with a reason naming that limit and
// leave result untouched; with the default limits the same pair succeeds.
TEST(LanguageInclusion, PastTheBudgetTheLimitMetIsNamed) {
  const CExpression first = Parse("(a+b)*a" + Power("(a+b)", 12));
  const CExpression second = Parse("(a+b)*b" + Power("(a+b)", 12));
  CLanguageComparisonResult result;
  // A marker that shows whether a failing comparison wrote into result.
  result.m_strCounterexample = "unchanged";
  CString reason;
  CLanguageLimits limits;
  limits.maxStates = 10;
  EXPECT_FALSE(CLanguageComparison::CompareExpressions(first, second, result, reason, limits));
  EXPECT_EQ(reason, "The comparison needs more than 10 pairs of a state and a set of states; it is not finished.");
  // Limits are reset so that only maxMembers is tight in the second run.
  limits = CLanguageLimits();
  limits.maxMembers = 4;
  EXPECT_FALSE(CLanguageComparison::CompareExpressions(first, second, result, reason, limits));
  EXPECT_EQ(reason, "The comparison's sets of states would exceed 4 entries; it is not finished.");
  EXPECT_EQ(result.m_strCounterexample, "unchanged");
  EXPECT_TRUE(CLanguageComparison::CompareExpressions(first, second, result, reason));
  // The 13th symbol from the end is a in the first language and b in the second, so thirteen a's
  // is the least string in the first alone.
  EXPECT_EQ(result.m_strCounterexample, Power("a", 13));
}

}  // namespace
