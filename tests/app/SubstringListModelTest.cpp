// The rows of the accepted-substrings list: a run of 100,000 entries, the
// filter's cases, and narrowing by typing on against filtering afresh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/substrings/SubstringListModel.h"

namespace {

// A run like a real one: "@" first, then pieces of a random a/b string of
// 300 characters; entry e has e % 7 + 1 steps.
class SubstringListModelTest : public testing::Test {
 protected:
  // Builds the same 100,000 entries on every run, so a failing filter can be reproduced, then
  // hands them to the model. The text callback captures `this` and reads m_texts on demand, so
  // m_texts must not change after SetEntries.
  void SetUp() override {
    std::mt19937 random(16);
    CString text;
    for (int i = 0; i < 300; ++i) text += "ab"[random() % 2];
    m_texts.push_back("@");
    while (m_texts.size() < 100000) {
      const std::size_t from = random() % text.size();
      // from lies in [0, 299] and the length in [1, 300 - from], so each piece is non-empty and
      // ends inside the text; from 298 gives a piece of 1 or 2 characters.
      m_texts.push_back(text.substr(from, 1 + random() % (text.size() - from)));
    }
    // The steps column comes from e % 7 + 1: entry 0 has 1 step, and entry 99999 has 99999 % 7 + 1
    // = 5.
    m_model.SetEntries(
        static_cast<int>(m_texts.size()), [this](int e) { return m_texts[static_cast<std::size_t>(e)]; },
        [](int e) { return e % 7 + 1; });
  }
  // The entries the filter should show, found the plain way.
  std::vector<int> Expected(const CString& filter) const {
    std::vector<int> entries;
    for (int e = 0; e < static_cast<int>(m_texts.size()); ++e) {
      // A filter made only of digits also matches by number; "1a" is not all digits, so it is
      // matched only as a substring, and "" matches every entry.
      const bool digits = !filter.empty() && filter.find_first_not_of("0123456789") == CString::npos;
      if (filter.empty() || m_texts[static_cast<std::size_t>(e)].find(filter) != CString::npos ||
          (digits && std::to_string(e + 1).rfind(filter, 0) == 0)) {
        entries.push_back(e);
      }
    }
    return entries;
  }
  // Maps each visible row back to its entry index, so tests compare entry indices, not texts.
  std::vector<int> Shown() const {
    std::vector<int> entries;
    for (int row = 0; row < m_model.GetRowCount(); ++row) entries.push_back(m_model.GetEntry(row));
    return entries;
  }
  std::vector<CString> m_texts;
  CSubstringListModel m_model;
};

TEST_F(SubstringListModelTest, AHundredThousandEntriesInTheRunsOrder) {
  ASSERT_EQ(m_model.GetRowCount(), 100000);
  EXPECT_EQ(m_model.GetEntryCount(), 100000);
  using M = CSubstringListModel;
  EXPECT_EQ(m_model.GetText(0, M::COL_NUMBER), "1");
  EXPECT_EQ(m_model.GetText(0, M::COL_SUBSTRING), "@");
  EXPECT_EQ(m_model.GetText(0, M::COL_LENGTH), "0") << "@ is the empty string";
  EXPECT_EQ(m_model.GetText(0, M::COL_STEPS), "1");
  EXPECT_EQ(m_model.GetText(99999, M::COL_NUMBER), "100000");
  EXPECT_EQ(m_model.GetText(99999, M::COL_SUBSTRING), m_texts.back());
  EXPECT_EQ(m_model.GetText(99999, M::COL_LENGTH), std::to_string(m_texts.back().size()));
  EXPECT_EQ(m_model.GetText(99999, M::COL_STEPS), std::to_string(99999 % 7 + 1));
  // Outside the rows and columns: nothing.
  EXPECT_EQ(m_model.GetText(100000, M::COL_NUMBER), "");
  // Rows and columns out of range give "" for text and -1 for an entry, not an error.
  EXPECT_EQ(m_model.GetText(-1, M::COL_NUMBER), "");
  EXPECT_EQ(m_model.GetText(0, M::COLUMN_COUNT), "");
  EXPECT_EQ(m_model.GetEntry(100000), -1);
  // With no filter, each row is its own entry.
  EXPECT_EQ(m_model.FindRow(40000), 40000);
}

TEST_F(SubstringListModelTest, FiltersMatchTheSubstringOrTheNumbersBeginning) {
  struct Case {
    CString filter;
    CString compact;  // what it becomes: blanks go
  } cases[] = {
      {"", ""},   {"40000", "40000"}, {"4 0 000", "40000"}, {"9", "9"},   {"abba", "abba"},
      {"@", "@"}, {" bab ", "bab"},   {"100000", "100000"}, {"1a", "1a"}, {"ab ab", "abab"},
  };
  for (const Case& c : cases) {
    // GetFilter returns the filter with its blanks removed, so "4 0 000" searches as "40000" and
    // "ab ab" as "abab".
    m_model.SetFilter(c.filter);
    EXPECT_EQ(m_model.GetFilter(), c.compact) << c.filter;
    EXPECT_EQ(Shown(), Expected(c.compact)) << c.filter;
  }
  m_model.SetFilter("40000");
  EXPECT_EQ(Shown(), (std::vector<int>{39999}));
  EXPECT_EQ(m_model.GetText(0, CSubstringListModel::COL_NUMBER), "40000");
  EXPECT_EQ(m_model.FindRow(39999), 0);
  // Entry 0 is hidden by the "40000" filter, so it has no row.
  EXPECT_EQ(m_model.FindRow(0), -1);
}

TEST_F(SubstringListModelTest, FiltersThatMatchNothingOrAnythingOddLeaveNoRows) {
  // The texts hold only a, b and "@", and the numbers run from 1 to 100000 with no leading zero.
  // None of these filters can match, and a run of 301 a's is longer than the 300-character source.
  const CString bad[] = {"c", "0", "040000", "100001", "aXb", "\xc3\xa9", CString(301, 'a'), "-1", "ab\tc"};
  for (const CString& filter : bad) {
    m_model.SetFilter(filter);
    EXPECT_EQ(m_model.GetRowCount(), 0) << filter;
    EXPECT_EQ(m_model.GetEntry(0), -1);
    EXPECT_EQ(m_model.GetText(0, CSubstringListModel::COL_SUBSTRING), "");
  }
  // Clearing the filter brings back every row after a filter that showed none.
  m_model.SetFilter("");
  EXPECT_EQ(m_model.GetRowCount(), 100000);
}

// Typing on narrows the rows shown; every other change filters the whole
// run.  Both must give what a fresh filter gives.
TEST_F(SubstringListModelTest, TypingOnAndBackingUpAgreeWithAFreshFilter) {
  // Typing on can narrow from the rows already shown, but backing up ("abba" to "abb"), jumping
  // ("abb" to "b") and clearing ("") must filter the whole run again. Each step is checked against
  // the plain search.
  const std::vector<CString> typed = {"a",    "ab", "abb", "abba", "abb", "b", "4",  "40",  "400",
                                      "4000", "40", "",    "1",    "1a",  "1", "12", "123", "2"};
  for (const CString& filter : typed) {
    m_model.SetFilter(filter);
    EXPECT_EQ(Shown(), Expected(filter)) << filter;
  }
}

TEST(SubstringListModelEmptyTest, NoEntriesNoRows) {
  CSubstringListModel model;
  EXPECT_EQ(model.GetRowCount(), 0);
  model.SetFilter("a");
  EXPECT_EQ(model.GetRowCount(), 0);
  // A negative count leaves the model empty rather than failing.
  model.SetEntries(-3, nullptr, nullptr);
  EXPECT_EQ(model.GetRowCount(), 0);
  // With null callbacks the number still comes from the row, the substring is empty and the step
  // count reads "0".
  model.SetEntries(2, nullptr, nullptr);  // no texts to read: numbers only
  EXPECT_EQ(model.GetText(1, CSubstringListModel::COL_NUMBER), "2");
  EXPECT_EQ(model.GetText(1, CSubstringListModel::COL_SUBSTRING), "");
  EXPECT_EQ(model.GetText(1, CSubstringListModel::COL_STEPS), "0");
}

}  // namespace
