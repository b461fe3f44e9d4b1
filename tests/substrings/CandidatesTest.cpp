// CollectCandidates: the candidate substrings in order of discovery, each
// once, cut off at a limit.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "substrings/SubstringRun.h"

namespace {

using List = std::vector<CString>;

// The recursive definition, transcribed without any memo: every order of
// deletions is explored (about e·n! calls).
void PlainCollect(const CString& text, List& list, std::set<CString>& listed) {
  // A string is listed only at its first discovery, which fixes the order the other collectors
  // must match.
  auto add = [&](const CString& t) {
    if (listed.insert(t).second) list.push_back(t);
  };
  // One character is its own candidate and ends the recursion. The empty text skips the loop and
  // lists nothing.
  if (text.size() == 1) {
    add(text);
    return;
  }
  // Deleting the first character always leaves a substring. Others count only if the shorter
  // string occurs in the string it was cut from: "abc" gives "bc", then "c", "b", then "ac" (not
  // listed), which yields "a", and finally "ab".
  for (std::size_t i = 0; i < text.size(); ++i) {
    CString t = text;
    t.erase(i, 1);
    if (text.find(t) != CString::npos) add(t);
    // Recursion goes on whether or not t was listed, since a non-substring can still lead to ones
    // that are.
    PlainCollect(t, list, listed);
  }
}

List PlainCandidates(const CString& text) {
  List list;
  std::set<CString> listed;
  PlainCollect(text, list, listed);
  return list;
}

// The same with the obvious memo (a string is explored once) and a limit:
// `truncated` is set when one more candidate than `limit` would be listed.
struct MemoCollector {
  explicit MemoCollector(std::size_t max) : limit(max) {}
  std::size_t limit;
  List list;
  std::set<CString> listed, explored;
  bool truncated = false;

  void Collect(const CString& text) {
    // Marked explored before the early return, so a string reached after truncation is never
    // entered again.
    explored.insert(text);
    if (truncated) return;
    auto add = [&](const CString& t) {
      if (listed.count(t) != 0) return;
      // A repeat returns before the limit test, so `truncated` is set only when a new candidate
      // beyond the limit exists.
      if (list.size() == limit) {
        truncated = true;
        return;
      }
      listed.insert(t);
      list.push_back(t);
    };
    if (text.size() == 1) {
      add(text);
      return;
    }
    for (std::size_t i = 0; i < text.size() && !truncated; ++i) {
      CString t = text;
      t.erase(i, 1);
      if (text.find(t) != CString::npos) add(t);
      // A second exploration of t would only find strings its first exploration already listed, so
      // skipping it keeps the plain order.
      if (!truncated && explored.count(t) == 0) Collect(t);
    }
  }
};

CString RandomText(std::mt19937& random, std::size_t length, const CString& alphabet) {
  CString text;
  // Each character is picked from the alphabet by the generator's next value modulo the alphabet
  // size.
  for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
  return text;
}

TEST(CollectCandidatesTest, ListsTheCandidatesInOrderOfDiscovery) {
  const struct {
    const char* text;
    List candidates;
  } cases[] = {
      {"abc", {"bc", "c", "b", "a", "ab"}},
      {"abcd", {"bcd", "cd", "d", "c", "b", "bc", "a", "ac", "bd", "ab", "abc"}},
      {"a", {"a"}},
      {"ab", {"b", "a"}},
      {"aa", {"a"}},
      {"aaa", {"aa", "a"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // The flag starts true so the call must actively clear it.
    bool truncated = true;
    EXPECT_EQ(CollectCandidates(c.text, MAX_CANDIDATES, &truncated), c.candidates) << c.text;
    EXPECT_FALSE(truncated) << c.text;
  }
}

TEST(CollectCandidatesTest, StopsAtTheLimitAndSaysSoOnlyWhenMoreFollow) {
  const List all = {"bcd", "cd", "d", "c", "b", "bc", "a", "ac", "bd", "ab", "abc"};
  // Limits run 0 to 12 around the 11 candidates; at exactly 11 nothing is cut off, because no
  // twelfth candidate follows.
  for (std::size_t limit = 0; limit <= all.size() + 1; ++limit) {
    bool truncated = false;
    const List list = CollectCandidates("abcd", limit, &truncated);
    const std::size_t kept = std::min(limit, all.size());
    EXPECT_EQ(list, List(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept)));
    EXPECT_EQ(truncated, limit < all.size()) << limit;
  }
  bool truncated = false;
  // "a" has one candidate, so limit 0 truncates; "" has none, so it does not.
  EXPECT_EQ(CollectCandidates("a", 0, &truncated), List{});
  EXPECT_TRUE(truncated);
  EXPECT_EQ(CollectCandidates("", 0, &truncated), List{});
  EXPECT_FALSE(truncated);
  // A null flag pointer is accepted, and the list is still cut at the limit.
  EXPECT_EQ(CollectCandidates("abc", 2, nullptr), (List{"bc", "c"}));
}

TEST(CollectCandidatesTest, AgreesWithThePlainRecursionOnShortStrings) {
  std::mt19937 random(1214);
  const CString alphabets[] = {"ab", "abc", "abcdefghij", "a"};
  for (int round = 0; round < 154; ++round) {
    // Rounds 0 to 149 use lengths 1 to 8; rounds 150 to 152 use length 9 and round 153 length 10.
    // The plain recursion's factorial cost keeps the long ones few.
    const std::size_t length = round < 150 ? 1 + round % 8 : (round < 153 ? 9 : 10);
    const CString text = RandomText(random, length, alphabets[round % 4]);
    bool truncated = true;
    ASSERT_EQ(CollectCandidates(text, MAX_CANDIDATES, &truncated), PlainCandidates(text)) << text;
    EXPECT_FALSE(truncated);
  }
}

TEST(CollectCandidatesTest, AgreesWithTheMemoisedRecursionOnLongerStrings) {
  std::mt19937 random(2026);
  std::vector<std::pair<CString, std::size_t>> cases;  // text and limit
  for (int round = 0; round < 12; ++round) {
    // Lengths 11 to 14; every third round uses a two-letter alphabet so that repeats are common.
    cases.push_back({RandomText(random, 11 + round % 4, round % 3 == 0 ? "ab" : "abcdefghijklmnop"), MAX_CANDIDATES});
  }
  cases.push_back({CString(12, 'a') + CString(12, 'b') + CString(12, 'a'), MAX_CANDIDATES});
  cases.push_back({CString(300, 'a'), MAX_CANDIDATES});
  cases.push_back({RandomText(random, 300, "abcdefghijklmnopqrstuvwxyz"), 3000});
  cases.push_back({RandomText(random, 300, "ab"), 3000});
  CString everyByte;
  // Every byte value, from 255 down to 0, so no character repeats and bytes above 127 and NUL are
  // both covered.
  for (int b = 255; b >= 0; --b) everyByte += static_cast<char>(b);
  cases.push_back({everyByte, 2000});
  for (const auto& [text, limit] : cases) {
    MemoCollector reference(limit);
    reference.Collect(text);
    bool truncated = false;
    ASSERT_EQ(CollectCandidates(text, limit, &truncated), reference.list) << text;
    // Both the list and whether it was cut must match the memoised reference.
    EXPECT_EQ(truncated, reference.truncated) << text;
  }
}

TEST(CollectCandidatesTest, LongTextsStopAtTheLimit) {
  std::mt19937 random(300);
  for (const CString& alphabet : {CString("abcdefghijklmnopqrstuvwxyz"), CString("ab")}) {
    const CString text = RandomText(random, 300, alphabet);
    bool truncated = false;
    const List list = CollectCandidates(text, MAX_CANDIDATES, &truncated);
    EXPECT_TRUE(truncated);
    ASSERT_EQ(list.size(), MAX_CANDIDATES);
    // The first deletion removes the first character, and that tail is always a substring, so it
    // is listed first.
    EXPECT_EQ(list[0], text.substr(1));
    EXPECT_EQ(std::set<CString>(list.begin(), list.end()).size(), list.size());
  }
  const List runs = CollectCandidates(CString(300, 'a'), MAX_CANDIDATES, nullptr);
  // A run of one letter has exactly one candidate per shorter length, 299 in all, fewer than the
  // limit, ending at "a".
  ASSERT_EQ(runs.size(), 299u);
  EXPECT_EQ(runs.back(), "a");
}

// The model's API takes texts far beyond the program's 300 characters: with a
// small limit, a text of 100,000 characters lists its first tails (each
// explored string lists its own tail first) and stops, whatever its letters.
TEST(CollectCandidatesTest, HugeTextsWithASmallLimitListTheirFirstTails) {
  std::mt19937 random(100000);
  const std::size_t n = 100000;
  CString alternating;
  for (std::size_t i = 0; i < n; ++i) alternating += "ab"[i % 2];
  const struct {
    CString text;
    std::size_t limit;
  } cases[] = {
      {CString(n, 'a'), 5},
      {alternating, 12},
      {RandomText(random, n, "abcdefghijklmnopqrstuvwxyz"), 20},
  };
  for (const auto& c : cases) {
    bool truncated = false;
    const List list = CollectCandidates(c.text, c.limit, &truncated);
    EXPECT_TRUE(truncated);
    ASSERT_EQ(list.size(), c.limit);
    for (std::size_t k = 0; k < c.limit; ++k) {
      // Each explored string lists its own tail before anything else and recurses into it first,
      // so the k-th candidate drops k + 1 leading characters: "abc" at limit 2 gives "bc", "c".
      ASSERT_EQ(list[k], c.text.substr(k + 1)) << k;
    }
  }
}

}  // namespace
