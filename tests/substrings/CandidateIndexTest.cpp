// CCandidateIndex: finds exactly the strings of its list, by their characters.
#include <gtest/gtest.h>

#include "candidates/CandidateIndex.h"

namespace {

TEST(CandidateIndexTest, FindsEveryEntryAndNothingElse) {
  std::vector<CString> list;
  for (int i = 0; i < 3000; ++i) list.push_back(std::to_string(i * 7) + "x");
  const CCandidateIndex built(list);  // over a list filled beforehand
  std::vector<CString> grown;
  CCandidateIndex growing(grown);  // over a list filled one entry at a time
  for (const CString& s : list) {
    grown.push_back(s);
    growing.AddLast();
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(built.Find(list[i].data(), list[i].size()), i);
    EXPECT_EQ(growing.Find(list[i].data(), list[i].size()), i);
  }
  for (const CString& absent : {CString("x"), CString("7"), CString(""), CString("14x ")}) {
    EXPECT_EQ(built.Find(absent.data(), absent.size()), CCandidateIndex::kNone) << absent;
  }
  // The characters are compared, not a prefix: "14" is found only as "14x".
  EXPECT_EQ(built.Find("14x", 2), CCandidateIndex::kNone);
  EXPECT_EQ(built.Find("14x", 3), 2u);
}

}  // namespace
