// The shared open-addressing table: lookups, backward-shift erasing, growth
// and crowded runs, on hashes chosen so that their homes are known (a
// CHashedPosition's home is its hash), then against a plain multimap through
// random inserts and erases that make long probe runs and wrap around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "base/Hash.h"
#include "base/OpenTable.h"

namespace {

// The position filed under `hash`, or -1.
int Lookup(const CPositionTable& table, std::uint64_t hash, int position) {
  const CHashedPosition* found =
      table.Find(hash, [&](const CHashedPosition& slot) { return slot.hash == hash && slot.position == position; });
  return found == nullptr ? -1 : found->position;
}

bool Remove(CPositionTable& table, std::uint64_t hash, int position) {
  return table.Erase(hash, [&](const CHashedPosition& slot) { return slot.hash == hash && slot.position == position; });
}

TEST(OpenTable, AnEmptyTableFindsAndErasesNothing) {
  CPositionTable table;
  EXPECT_EQ(Lookup(table, 5, 0), -1);
  EXPECT_FALSE(Remove(table, 5, 0));
  EXPECT_EQ(table.Size(), 0u);
}

// Each case fills a 16-slot table (hashes below 16 are their own homes),
// erases one slot and expects the rest still found, and the erased one gone.
struct EraseCase {
  const char* what;
  std::vector<std::uint64_t> hashes;  // slot k is (hashes[k], k)
  int erased;                         // the k erased
};

TEST(OpenTable, ErasingShiftsTheRunBack) {
  const EraseCase cases[] = {
      {"the head of a run of one home", {3, 3, 3, 3}, 0},
      {"the middle of a run of two homes", {3, 4, 3, 4, 3}, 1},
      {"a slot whose followers are at home", {3, 5, 6}, 0},
      {"a run that wraps around the end", {15, 15, 0, 15, 1}, 0},
      {"the slot at the end of a wrapped run", {14, 14, 15, 0}, 1},
      {"the last slot of a run", {7, 7, 7}, 2},
  };
  for (const EraseCase& c : cases) {
    CPositionTable table;
    table.Reserve(8);  // 16 slots: no growth below
    for (std::size_t k = 0; k < c.hashes.size(); ++k) {
      table.Insert({c.hashes[k], static_cast<int>(k)});
    }
    ASSERT_TRUE(Remove(table, c.hashes[static_cast<std::size_t>(c.erased)], c.erased)) << c.what;
    EXPECT_FALSE(Remove(table, c.hashes[static_cast<std::size_t>(c.erased)], c.erased)) << c.what;
    EXPECT_EQ(table.Size(), c.hashes.size() - 1) << c.what;
    for (std::size_t k = 0; k < c.hashes.size(); ++k) {
      const int expected = static_cast<int>(k) == c.erased ? -1 : static_cast<int>(k);
      EXPECT_EQ(Lookup(table, c.hashes[k], static_cast<int>(k)), expected) << c.what << ", slot " << k;
    }
  }
}

TEST(OpenTable, ARunVisitsEverySlotFiledUnderItsHome) {
  CPositionTable table;
  for (int k = 0; k < 5; ++k) {
    table.Insert({16 * static_cast<std::uint64_t>(k) + 2, k});  // homes 2 in 16 slots
  }
  std::vector<int> seen;
  table.ForEachInRun(2, [&](const CHashedPosition& slot) { seen.push_back(slot.position); });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(OpenTable, GrowsAndKeepsEverySlot) {
  for (const std::size_t growth : {2u, 4u}) {
    CPositionTable table(16, growth);
    for (int k = 0; k < 5000; ++k) {
      table.Insert({MixBits(static_cast<std::uint64_t>(k)), k});
    }
    EXPECT_EQ(table.Size(), 5000u);
    for (int k = 0; k < 5000; ++k) {
      ASSERT_EQ(Lookup(table, MixBits(static_cast<std::uint64_t>(k)), k), k) << "growth " << growth;
    }
  }
}

TEST(OpenTable, ManyCollisionsStayFindable) {
  // Every slot under one hash: one run as long as the table holds.
  CPositionTable table;
  for (int k = 0; k < 600; ++k) {
    table.Insert({42, k});
  }
  for (int k = 0; k < 600; k += 2) {
    ASSERT_TRUE(Remove(table, 42, k));
  }
  for (int k = 0; k < 600; ++k) {
    EXPECT_EQ(Lookup(table, 42, k), k % 2 == 0 ? -1 : k);
  }
  // A changed slot keeps its home and is found with its new value.
  table.ForEachSlot([](CHashedPosition& slot) { slot.position += 1000; });
  EXPECT_EQ(Lookup(table, 42, 1001), 1001);
  EXPECT_EQ(Lookup(table, 42, 1), -1);
}

TEST(OpenTable, AgreesWithAMultimap) {
  std::mt19937_64 random(3);
  CPositionTable table;
  std::multimap<std::uint64_t, int> reference;
  for (int step = 0; step < 20000; ++step) {
    // Few distinct hashes, many ending in the same bits: crowded runs.
    const std::uint64_t hash = (random() % 40) * 1024 + (random() % 3 == 0 ? 1023 : 0);
    if (random() % 3 != 0 || reference.empty()) {
      const int value = static_cast<int>(random() % 1000);
      table.Insert({hash, value});
      reference.emplace(hash, value);
    } else {
      const int value = static_cast<int>(random() % 1000);
      const auto range = reference.equal_range(hash);
      auto found = std::find_if(range.first, range.second, [&](const auto& item) { return item.second == value; });
      EXPECT_EQ(Remove(table, hash, value), found != range.second);
      if (found != range.second) {
        reference.erase(found);
      }
    }
    if (step % 1999 == 0) {
      for (std::uint64_t probe = 0; probe < 40 * 1024; probe += (probe % 1024 == 0 ? 1023 : 1)) {
        std::vector<int> got;
        table.ForEachInRun(probe, [&](const CHashedPosition& slot) {
          if (slot.hash == probe) {
            got.push_back(slot.position);
          }
        });
        std::vector<int> expected;
        const auto range = reference.equal_range(probe);
        for (auto it = range.first; it != range.second; ++it) {
          expected.push_back(it->second);
        }
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(got, expected) << "step " << step << " hash " << probe;
      }
    }
  }
  EXPECT_EQ(table.Size(), reference.size());
}

}  // namespace
