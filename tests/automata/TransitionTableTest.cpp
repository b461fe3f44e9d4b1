// The transition table: order of entries, duplicates, look-ups, removal and
// the marks that belong to positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automata/TransitionTable.h"

namespace {

// The table as "from symbol target..." lines, in order.
std::string Dump(const CTransitionTable& table) {
  // Lists entries 0 to m_nCount - 1 as "from symbol targets;", so the tests compare the order of
  // the array as well as its contents.
  std::string text;
  for (int i = 0; i < table.m_nCount; ++i) {
    const CTransition& entry = table.m_items[i];
    text += entry.GetFrom() + " " + entry.GetSymbol();
    for (int t = 0; t < entry.m_nTargets; ++t) {
      text += " " + entry.GetTarget(t);
    }
    text += ";";
  }
  return text;
}

void Add(CTransitionTable& table, const CString& from, char symbol, const CString& to) {
  // Every entry added through this helper has exactly one target.
  table.Add(from, symbol, 1, &to);
}

TEST(TransitionTable, AddKeepsOrderAndDropsDuplicates) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  // The same from, symbol and target a second time is dropped. The next entry differs only in its
  // target, so it is stored as an entry of its own.
  Add(table, "A", 'a', "B");
  Add(table, "A", 'a', "C");
  Add(table, "B", 'b', "A");
  EXPECT_EQ(Dump(table), "A a B;A a C;B b A;");
  EXPECT_EQ(table.m_nCount, 3);
  EXPECT_TRUE(table.Contains("A", 'a', "B"));
  EXPECT_TRUE(table.Contains("A", 'a', "C"));
}

TEST(TransitionTable, ContainsIsExact) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  struct Case {
    const char* from;
    char symbol;
    const char* to;
    bool expected;
  } cases[] = {
      {"A", 'a', "B", true},  {"A", 'b', "B", false}, {"a", 'a', "B", false}, {"A", 'a', "b", false},
      {"A", 'A', "B", false}, {"B", 'a', "A", false}, {"", 'a', "", false},
  };
  // Names and symbols must match exactly, case included, and direction counts: B a A is not A a B.
  for (const Case& c : cases) {
    EXPECT_EQ(table.Contains(c.from, c.symbol, c.to), c.expected) << c.from << c.symbol << c.to;
  }
}

TEST(TransitionTable, RemoveClosesTheGapInOrder) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  Add(table, "B", 'b', "C");
  Add(table, "C", 'c', "A");
  // The later entries each move up one place and keep their order.
  table.Remove("A", 'a', "B");
  EXPECT_EQ(Dump(table), "B b C;C c A;");
  EXPECT_FALSE(table.Contains("A", 'a', "B"));
  table.Remove("A", 'a', "B");  // absent: nothing happens
  // B c C matches no entry, because only an exact from, symbol and target is removed.
  table.Remove("B", 'c', "C");
  EXPECT_EQ(Dump(table), "B b C;C c A;");
  Add(table, "A", 'a', "B");  // stored again, at the end
  EXPECT_EQ(Dump(table), "B b C;C c A;A a B;");
}

TEST(TransitionTable, MarksBelongToPositions) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  Add(table, "B", 'b', "C");
  // An entry that is not in the table does not count as unmarked either.
  EXPECT_TRUE(table.IsUnmarked("A", 'a', "B"));
  const CString to = "B";
  // Mark names an entry the way Add does, with a target count and a target array.
  table.Mark("A", 'a', 1, &to);
  EXPECT_FALSE(table.IsUnmarked("A", 'a', "B"));
  EXPECT_TRUE(table.IsUnmarked("B", 'b', "C"));
  EXPECT_FALSE(table.IsUnmarked("X", 'a', "B"));  // absent
  // Removing position 0 moves (B, b, C) onto the marked position.
  table.Remove("A", 'a', "B");
  EXPECT_FALSE(table.IsUnmarked("B", 'b', "C"));
  // A new entry at position 1 finds that position's old mark (none).
  Add(table, "C", 'c', "A");
  EXPECT_TRUE(table.IsUnmarked("C", 'c', "A"));
  table.Mark("Q", 'q', 1, &to);  // absent: nothing happens
  EXPECT_EQ(Dump(table), "B b C;C c A;");
}

TEST(TransitionTable, MultiTargetEntries) {
  CTransitionTable table;
  const CString both[] = {"B", "C"};
  const CString reversed[] = {"C", "B"};
  table.Add("A", 'a', 2, both);
  // Target sets are compared without regard to order, so this second Add is a duplicate.
  table.Add("A", 'a', 2, reversed);  // equal: same targets in another order
  EXPECT_EQ(Dump(table), "A a B C;");
  EXPECT_TRUE(table.Contains("A", 'a', "C"));
  table.Remove("A", 'a', "B");  // not a one-target entry: nothing happens
  EXPECT_EQ(table.m_nCount, 1);
  // An entry may have no targets, and a second such entry is a duplicate and is dropped.
  table.Add("A", 'a', 0, nullptr);
  table.Add("A", 'a', 0, nullptr);
  EXPECT_EQ(Dump(table), "A a B C;A a;");
}

TEST(TransitionTable, TransitionEqualityIsOneSided) {
  CTransition twice;
  CTransition pair;
  const CString aa[] = {"A", "A"};
  const CString ab[] = {"A", "B"};
  twice.Set("S", 'a', 2, aa);
  pair.Set("S", 'a', 2, ab);
  // IsEqual asks whether each of its own targets occurs among the other's. Both A targets of twice
  // are in pair, but pair's B is not in twice.
  EXPECT_TRUE(twice.IsEqual(pair));
  EXPECT_FALSE(pair.IsEqual(twice));
  // A target index outside 0 to m_nTargets - 1 gives an empty name.
  EXPECT_EQ(pair.GetTarget(5), "");
  EXPECT_EQ(pair.GetTarget(-1), "");
}

TEST(TransitionTable, AssignKeepsMarksAndIndexes) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  const CString to = "B";
  table.Mark("A", 'a', 1, &to);
  std::vector<CTransition> items(2);
  items[0].Set("X", 'x', 1, &to);
  items[1].Set("Y", 'y', 1, &to);
  // Assign replaces the entries but keeps the marks by position. Position 0 stays marked, so X x B
  // comes in marked, Y y B comes in unmarked, and A a B is gone.
  table.Assign(items);
  EXPECT_EQ(Dump(table), "X x B;Y y B;");
  EXPECT_FALSE(table.IsUnmarked("X", 'x', "B"));
  EXPECT_TRUE(table.IsUnmarked("Y", 'y', "B"));
  EXPECT_FALSE(table.Contains("A", 'a', "B"));
}

TEST(TransitionTable, StrayCountsStayInsideTheArray) {
  CTransitionTable table;
  Add(table, "A", 'a', "B");
  table.m_nCount = 7;  // written from outside
  // A count past the stored entries is read as the entries actually there. A a B is still found,
  // and the next Add appends after it and sets the count to 2.
  EXPECT_TRUE(table.Contains("A", 'a', "B"));
  Add(table, "B", 'b', "C");
  EXPECT_EQ(table.m_nCount, 2);
  table.m_nCount = -3;
  // A negative count reads as an empty table.
  EXPECT_FALSE(table.Contains("A", 'a', "B"));
  EXPECT_FALSE(table.IsUnmarked("A", 'a', "B"));
}

}  // namespace
