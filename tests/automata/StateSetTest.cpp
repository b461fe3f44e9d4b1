// Sets of NFA state names and the list of them.
#include <gtest/gtest.h>

#include <vector>

#include "tests/reference/StateSet.h"

namespace {

// The set holds S twice and A once, so IsEqual compares membership alone: order and repeats are
// ignored, letter case is not, and a missing or extra name makes it unequal.
TEST(StateSet, EqualityIgnoresOrderAndRepetition) {
  CStateSet set;
  const CString members[] = {"S", "A", "S"};
  set.m_nMembers = 3;
  set.m_strMembers.assign(members, members + 3);
  const struct {
    std::vector<CString> names;
    bool expected;
  } cases[] = {
      {{"A", "S"}, true},       {{"S", "A"}, true}, {{"A", "A", "S", "S"}, true}, {{"S"}, false},
      {{"A", "S", "B"}, false}, {{}, false},        {{"s", "A"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(set.IsEqual(static_cast<int>(c.names.size()), c.names.data()), c.expected) << c.names.size();
  }
  CStateSet empty;
  // With no members on either side the sets are equal, even when the list pointer is null.
  EXPECT_TRUE(empty.IsEqual(0, nullptr));
  const CString one = "S";
  EXPECT_FALSE(empty.IsEqual(1, &one));
}

TEST(StateSet, ListFindsTheFirstEqualEntry) {
  CStateSetList list;
  const CString first[] = {"S"};
  const CString second[] = {"S", "A"};
  const CString again[] = {"A", "S", "A"};
  list.Add("q0", 1, first);
  list.Add("q1", 2, second);
  // q2 holds the same set as q1, so lookups stop at q1, the earlier entry.
  list.Add("q2", 3, again);  // no test for an equal entry
  EXPECT_EQ(list.m_nCount, 3);
  EXPECT_TRUE(list.Contains(0, nullptr));  // the empty set always counts as present
  EXPECT_TRUE(list.Contains(2, again + 1));
  EXPECT_EQ(list.FindName(3, again), "q1");
  EXPECT_EQ(list.Find(1, first), 0);
  const CString other[] = {"A"};
  EXPECT_FALSE(list.Contains(1, other));
  // A miss gives "none" from FindName and -1 from Find.
  EXPECT_EQ(list.FindName(1, other), "none");
  EXPECT_EQ(list.Find(1, other), -1);

  int count = 0;
  std::vector<CString> members;
  CString name;
  // GetAt fills the count, the members and the name of entry 2 through its reference arguments.
  list.GetAt(2, count, members, name);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(members, std::vector<CString>(again, again + 3));
  EXPECT_EQ(name, "q2");
  list.GetAt(3, count, members, name);  // out of range: nothing copied
  EXPECT_EQ(name, "q2");
}

// Names are compared whole, so {"ab"} differs from {"a", "b"}, and an empty name is a member of
// its own.
TEST(StateSet, NamesThatLookAlikeStayApart) {
  CStateSetList list;
  const CString joined[] = {"ab"};
  const CString split[] = {"a", "b"};
  list.Add("q0", 1, joined);
  EXPECT_FALSE(list.Contains(2, split));
  const CString empty[] = {""};
  EXPECT_FALSE(list.Contains(1, empty));
  list.Add("q1", 1, empty);
  EXPECT_EQ(list.FindName(1, empty), "q1");
}

}  // namespace
