// CTextArena and CTextList: texts kept once in shared blocks, read back as
// the vectors of strings they stand for.
#include <gtest/gtest.h>

#include "candidates/TextList.h"

namespace {

TEST(TextArenaTest, KeepsEveryTextAsAddedWhateverItHolds) {
  const CString longer((std::size_t{1} << 20) + 5, 'x');  // more than a block
  const CString texts[] = {"", "abc", CString("a\0b", 3), longer, "z", CString(300, 'q'), ""};
  CTextArena arena;
  for (const CString& text : texts) arena.Add(text);
  ASSERT_EQ(arena.size(), std::size(texts));
  for (std::size_t n = 0; n < std::size(texts); ++n) EXPECT_EQ(arena.Text(n), texts[n]) << n;
}

TEST(TextArenaTest, TextsNeverMoveAsMoreAreAdded) {
  CTextArena arena;
  arena.Add("first");
  const std::string_view first = arena[0];
  // Past several blocks; each text is added from the one before it, in the
  // same arena, one character longer.
  for (std::size_t n = 0; n < 20000; ++n) {
    const CString longer = arena.Text(n) + static_cast<char>('a' + n % 26);
    arena.Add(arena[n].data(), arena[n].size());
    arena.Add(longer.substr(longer.size() > 200 ? 150 : 0));
  }
  EXPECT_EQ(first.data(), arena[0].data());
  EXPECT_EQ(first, "first");
  EXPECT_EQ(arena.Text(1), "first");
  EXPECT_EQ(arena.Text(2), "firsta");
  EXPECT_EQ(arena.size(), 40001u);
}

TEST(TextListTest, ReadsLikeTheVectorItStandsFor) {
  CTextList list(std::vector<CString>{"b", "a", ""});
  EXPECT_EQ(list, (std::vector<CString>{"b", "a", ""}));
  EXPECT_NE(list, (std::vector<CString>{"b", "a"}));
  EXPECT_EQ(list.front(), "b");
  EXPECT_EQ(list[2], "");
  const std::vector<CString>& copy = list;
  EXPECT_EQ(copy.size(), 3u);
  list.resize(1);
  list.push_back("c");
  EXPECT_EQ(list, (std::vector<CString>{"b", "c"}));
  list.clear();
  EXPECT_TRUE(list.empty());
  std::ostringstream out;
  out << CTextList{"x", "y"};
  EXPECT_EQ(out.str(), "{\"x\", \"y\"}");
}

// Lists sharing an arena hold their own entries: adding to one adds nothing
// to the other, and the shared index finds every text of the arena.
TEST(TextListTest, ListsSharingTextsKeepTheirOwnEntries) {
  CTextList candidates{"ab", "b"};
  candidates.KeepIndex();
  CTextList accepted = CTextList::SharingTextsOf(candidates);
  accepted.PushNumber(candidates.Number(1));
  accepted.push_back("@");
  EXPECT_EQ(candidates, (std::vector<CString>{"ab", "b"}));
  EXPECT_EQ(accepted, (std::vector<CString>{"b", "@"}));
  EXPECT_EQ(candidates.Arena().size(), 3u);
  ASSERT_NE(candidates.Index(), nullptr);
  EXPECT_EQ(candidates.Index()->Find("@", 1), 2u);
  accepted.DropIndex();
  EXPECT_EQ(candidates.Index(), nullptr);  // dropped for both
}

}  // namespace
