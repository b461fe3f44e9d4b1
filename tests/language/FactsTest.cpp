// The facts of a language: emptiness and finiteness, exact counts (beyond
// 64 bits too), the first strings in shortlex order, and the automata they
// are read from (minimal forms, DFA records, more than 1000 states); the
// machine-width counts against big-number sums on random automata.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "automata/Dfa.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageFacts.h"
#include "language/LanguageMinimizer.h"
#include "tests/reference/DfaRecordLanguage.h"

namespace {

using language_test::Describe;
using language_test::Grammar;

CLanguageDfa Minimal(const CGrammar& grammar) {
  CLanguageDfa dfa;
  CString reason;
  EXPECT_TRUE(CLanguageBuilder::MinimalFromGrammar(grammar, dfa, reason)) << reason;
  return dfa;
}

// "The k-th symbol from the end is a", right-linear: S->aS|bS|aA, then a
// chain of k - 1 variables each reading a or b.
CGrammar KthFromEnd(int k) {
  const std::string chain = "ABCDEFGHIJKLMNOPQRTUVWXYZ";
  std::string text = "S->aS|bS|aA";
  for (int i = 0; i + 2 < k; ++i) {
    text += std::string(", ") + chain[static_cast<std::size_t>(i)] + "->a" + chain[static_cast<std::size_t>(i) + 1] +
            "|b" + chain[static_cast<std::size_t>(i) + 1];
  }
  text += std::string(", ") + chain[static_cast<std::size_t>(k) - 2] + "->a|b";
  return Grammar(text);
}

std::vector<std::string> Texts(const std::vector<CBigCount>& counts) {
  std::vector<std::string> texts;
  for (const CBigCount& c : counts) {
    texts.push_back(c.ToString());
  }
  return texts;
}

struct FactsCase {
  const char* grammar;
  bool empty;
  bool finite;
  const char* total;                // for a finite language
  std::vector<std::string> first;   // its first five strings
  std::vector<std::string> counts;  // lengths 0 .. 4
};

TEST(LanguageFacts, TableOfLanguages) {
  const FactsCase cases[] = {
      {"S->aS", true, true, "0", {}, {"0", "0", "0", "0", "0"}},
      {"S->@", false, true, "1", {""}, {"1", "0", "0", "0", "0"}},
      {"S->ab|ba|b|aab", false, true, "4", {"b", "ab", "ba", "aab"}, {"0", "1", "2", "1", "0"}},
      {"S->aS|bS|@", false, false, nullptr, {"", "a", "b", "aa", "ab"}, {"1", "2", "4", "8", "16"}},
      {"S->Sb|Sa|a", false, false, nullptr, {"a", "aa", "ab", "aaa", "aab"}, {"0", "1", "2", "4", "8"}},
      {"S->aaaS|@",
       false,
       false,
       nullptr,
       {"", "aaa", "aaaaaa", "aaaaaaaaa", "aaaaaaaaaaaa"},
       {"1", "0", "0", "1", "0"}},
      // A cycle that can never reach a final state does not make it infinite.
      {"S->aA|b, A->aA", false, true, "1", {"b"}, {"0", "1", "0", "0", "0"}},
      {"S->Ab|Ba, A->Aa|a, B->b",
       false,
       false,
       nullptr,
       {"ab", "ba", "aab", "aaab", "aaaab"},
       {"0", "0", "2", "1", "1"}},
  };
  for (const FactsCase& c : cases) {
    SCOPED_TRACE(c.grammar);
    const CLanguageDfa dfa = Minimal(Grammar(c.grammar));
    const CLanguageFacts facts(dfa);
    EXPECT_EQ(facts.IsEmpty(), c.empty);
    EXPECT_EQ(facts.IsFinite(), c.finite);
    CBigCount total;
    EXPECT_EQ(facts.Count(total), c.finite);
    if (c.finite) {
      EXPECT_EQ(total.ToString(), c.total);
    }
    std::vector<CString> first;
    CString reason;
    EXPECT_TRUE(facts.FirstStrings(5, first, reason)) << reason;
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(Texts(facts.CountsByLength(4)), c.counts);
  }
}

TEST(LanguageFacts, FirstStringsAreInShortlexOrderAndMatchTheCounts) {
  // (a|b|c)* minus the strings holding "bb", read from a grammar.
  const CLanguageDfa dfa = Minimal(Grammar("S->aS|cS|bB|@, B->aS|cS|@"));
  const CLanguageFacts facts(dfa);
  std::vector<CString> strings;
  CString reason;
  ASSERT_TRUE(facts.FirstStrings(200, strings, reason));
  ASSERT_EQ(strings.size(), 200u);
  for (std::size_t i = 1; i < strings.size(); ++i) {
    const CString& a = strings[i - 1];
    const CString& b = strings[i];
    EXPECT_TRUE(a.size() < b.size() || (a.size() == b.size() && a < b)) << a << " " << b;
  }
  for (const CString& s : strings) {
    EXPECT_TRUE(dfa.Accepts(s)) << s;
  }
  // 1 + 3 + 8 + 22 + 60 strings of lengths 0 .. 4: the 95th is the first of length 5.
  EXPECT_EQ(Texts(facts.CountsByLength(4)), (std::vector<std::string>{"1", "3", "8", "22", "60"}));
  EXPECT_EQ(strings[93], "cccc");
  EXPECT_EQ(strings[94], "aaaaa");
}

TEST(LanguageFacts, FiniteLanguageListsAllItsStrings) {
  const CLanguageFacts facts(Minimal(Grammar("S->ab|ba|b")));
  std::vector<CString> strings;
  CString reason;
  EXPECT_TRUE(facts.FirstStrings(20, strings, reason));
  EXPECT_EQ(strings, (std::vector<CString>{"b", "ab", "ba"}));
}

TEST(LanguageFacts, SearchBudgetStopsWithTheStringsFound) {
  const CLanguageFacts facts(Minimal(Grammar("S->aaaaaaaaaaS|@")));
  std::vector<CString> strings;
  CString reason;
  EXPECT_FALSE(facts.FirstStrings(5, strings, reason, 300));
  EXPECT_EQ(strings, (std::vector<CString>{"", "aaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaa"}));
  EXPECT_EQ(reason, "Only the first 3 strings were found within the search budget.");
}

TEST(LanguageFacts, CountsBeyondSixtyFourBits) {
  // All strings over a .. z: 26^l of length l, 26^20 among them.
  std::string text = "S->@";
  for (char c = 'a'; c <= 'z'; ++c) {
    text += std::string("|") + c + "S";
  }
  const CLanguageFacts all(Minimal(Grammar(text)));
  const std::vector<CBigCount> counts = all.CountsByLength(20);
  ASSERT_EQ(counts.size(), 21u);
  EXPECT_EQ(counts[13].ToString(), "2481152873203736576");   // still 64 bits
  EXPECT_EQ(counts[14].ToString(), "64509974703297150976");  // no longer
  EXPECT_EQ(counts[20].ToString(), "19928148895209409152340197376");
  std::uint64_t small = 0;
  EXPECT_TRUE(counts[13].ToUnsigned(small));
  EXPECT_EQ(small, 2481152873203736576u);
  EXPECT_FALSE(counts[14].ToUnsigned(small));

  // A finite language larger than 2^64: every string of length 0 .. 14 over
  // a .. z, from a DFA record of 15 states.
  CDfa record;
  for (char c = 'a'; c <= 'z'; ++c) {
    record.AddSymbol(c);
  }
  for (int i = 0; i <= 14; ++i) {
    record.AddState("q" + std::to_string(i));
    record.SetFinalState("q" + std::to_string(i));
  }
  for (int i = 0; i < 14; ++i) {
    for (char c = 'a'; c <= 'z'; ++c) {
      record.AddTransition("q" + std::to_string(i), c, "q" + std::to_string(i + 1));
    }
  }
  record.SetStartState("q0");
  CLanguageDfa dfa;
  CString reason;
  ASSERT_TRUE(LanguageOfDfaRecord(record, dfa, reason)) << reason;
  const CLanguageFacts finite(CLanguageMinimizer::Minimize(dfa));
  ASSERT_TRUE(finite.IsFinite());
  CBigCount total;
  ASSERT_TRUE(finite.Count(total));
  // (26^15 - 1) / 25
  EXPECT_EQ(total.ToString(), "67090373691429037015");
}

TEST(LanguageFacts, MinimalFormsInTextForm) {
  // (ab)* over a and b: start, after a, and the dead state.
  EXPECT_EQ(Describe(Minimal(Grammar("S->abS|@"))), "start 0: 0* a1 b2 | 1 a2 b0 | 2 a2 b2");
  // The same from a left-linear grammar.
  EXPECT_EQ(Describe(Minimal(Grammar("S->Sab|@"))), "start 0: 0* a1 b2 | 1 a2 b0 | 2 a2 b2");
  // a*b: a terminal declared but never used still belongs to the alphabet.
  EXPECT_EQ(Describe(Minimal(Grammar("S->aS|b", "c"))), "start 0: 0 a0 b1 c2 | 1* a2 b2 c2 | 2 a2 b2 c2");
  // No production: one non-final state looping on every symbol.
  EXPECT_EQ(Describe(Minimal(language_test::MakeGrammar("S", "ab", 'S', {}))), "start 0: 0 a0 b0");
}

TEST(LanguageFacts, DfaRecordWithMissingTransitionsGetsADeadState) {
  // The DFA window's automaton of a*b has no move on b after b.
  CDfa record;
  ASSERT_TRUE(Grammar("S->aS|b").BuildDfa(record));
  CLanguageDfa dfa;
  CString reason;
  ASSERT_TRUE(LanguageOfDfaRecord(record, dfa, reason)) << reason;
  EXPECT_EQ(Describe(CLanguageMinimizer::Minimize(dfa)), "start 0: 0 a0 b1 | 1* a2 b2 | 2 a2 b2");
}

TEST(LanguageFacts, AutomataBeyondTheDisplayLimit) {
  // 2^k states: the DFA window stops at 1000, the language layer does not.
  for (int k : {10, 11, 13}) {
    SCOPED_TRACE(k);
    const CGrammar grammar = KthFromEnd(k);
    CDfa window;
    EXPECT_FALSE(grammar.BuildDfa(window));  // 1024 states are already too many
    const CLanguageDfa dfa = Minimal(grammar);
    EXPECT_EQ(dfa.m_nStates, 1 << k);
    const CLanguageFacts facts(dfa);
    EXPECT_FALSE(facts.IsFinite());
    const std::vector<CBigCount> counts = facts.CountsByLength(k + 1);
    EXPECT_EQ(counts[static_cast<std::size_t>(k) - 1], CBigCount(0));
    EXPECT_EQ(counts[static_cast<std::size_t>(k)], CBigCount(std::uint64_t{1} << (k - 1)));
    EXPECT_EQ(counts[static_cast<std::size_t>(k) + 1], CBigCount(std::uint64_t{1} << k));
  }
}

}  // namespace

namespace {

// Records that no construction of the program makes, read without harm.
TEST(LanguageFacts, OddDfaRecordsAreReadSafely) {
  CLanguageDfa dfa;
  CString reason;
  // Nothing at all: one state, no symbols, nothing accepted.
  ASSERT_TRUE(LanguageOfDfaRecord(CDfa(), dfa, reason));
  EXPECT_EQ(Describe(dfa), "start 0: 0");
  EXPECT_TRUE(CLanguageFacts(dfa).IsEmpty());

  // A transition into a name that is no state, a start that is no state,
  // and a state count beyond the states held.
  CDfa odd;
  odd.AddSymbol('a');
  odd.AddState("p");
  odd.SetFinalState("p");
  odd.AddTransition("p", 'a', "nowhere");
  odd.m_strStart = "missing";
  odd.m_nStates = 5;
  ASSERT_TRUE(LanguageOfDfaRecord(odd, dfa, reason));
  EXPECT_TRUE(CLanguageFacts(dfa).IsEmpty());
  odd.SetStartState("p");
  ASSERT_TRUE(LanguageOfDfaRecord(odd, dfa, reason));
  EXPECT_EQ(Describe(CLanguageMinimizer::Minimize(dfa)), "start 0: 0* a1 | 1 a1");

  // Two targets on one move: read as the automaton it describes.
  CDfa twoTargets;
  twoTargets.AddSymbol('a');
  twoTargets.AddState("p");
  twoTargets.AddState("q");
  twoTargets.SetFinalState("q");
  const CString both[] = {"p", "q"};
  twoTargets.AddTransition("p", 'a', 2, both);
  twoTargets.SetStartState("p");
  ASSERT_TRUE(LanguageOfDfaRecord(twoTargets, dfa, reason));
  EXPECT_EQ(Describe(CLanguageMinimizer::Minimize(dfa)), "start 0: 0 a1 | 1* a1");
}

}  // namespace

namespace {

// The counts by length summed in big numbers over every state, dead ones
// included: what the counts must equal whatever width they are kept in.
std::vector<CBigCount> BigNumberCounts(const CLanguageDfa& dfa, int longest) {
  std::vector<CBigCount> current(static_cast<std::size_t>(dfa.m_nStates));
  current[static_cast<std::size_t>(dfa.m_start)] = CBigCount(1);
  std::vector<CBigCount> counts;
  for (int length = 0; length <= longest; ++length) {
    CBigCount total;
    std::vector<CBigCount> next(current.size());
    for (int p = 0; p < dfa.m_nStates; ++p) {
      if (dfa.IsFinal(p)) {
        total += current[static_cast<std::size_t>(p)];
      }
      for (int c = 0; c < dfa.Symbols(); ++c) {
        next[static_cast<std::size_t>(dfa.Next(p, c))] += current[static_cast<std::size_t>(p)];
      }
    }
    counts.push_back(total);
    current.swap(next);
  }
  return counts;
}

TEST(LanguageFacts, CountsOfEveryWidthEqualBigNumberSums) {
  // 64-bit (2 symbols up to 40), 128-bit (2 up to 100, 3 up to 60) and wider
  // (26 symbols up to 60: 26^60 needs 283 bits).
  struct WidthCase {
    const char* alphabet;
    int longest;
  };
  const WidthCase cases[] = {{"a", 30}, {"ab", 40}, {"ab", 100}, {"abc", 60}, {"abcdefghijklmnopqrstuvwxyz", 60}};
  for (const WidthCase& c : cases) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(c.alphabet) + " up to " + std::to_string(c.longest) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      CLanguageDfa dfa;
      dfa.m_alphabet = c.alphabet;
      dfa.m_nStates = 1 + static_cast<int>(random() % 12);
      dfa.m_start = static_cast<int>(random() % static_cast<unsigned>(dfa.m_nStates));
      for (int p = 0; p < dfa.m_nStates; ++p) {
        dfa.m_final.push_back(random() % 3 == 0 ? 1 : 0);
        for (std::size_t s = 0; s < dfa.m_alphabet.size(); ++s) {
          // Mostly a loop back, so some states fill up with the dead strings.
          dfa.m_next.push_back(random() % 4 == 0 ? p
                                                 : static_cast<int>(random() % static_cast<unsigned>(dfa.m_nStates)));
        }
      }
      EXPECT_EQ(Texts(CLanguageFacts(dfa).CountsByLength(c.longest)), Texts(BigNumberCounts(dfa, c.longest)));
    }
  }
}

}  // namespace
