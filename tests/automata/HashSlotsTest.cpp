// The open-addressing index against a plain multimap, through random
// inserts and erases that make long probe runs and wrap around the table.
#include "base/HashSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

TEST(HashSlots, AgreesWithAMultimap) {
  std::mt19937_64 random(3);
  CHashSlots slots;
  std::multimap<std::uint64_t, int> reference;
  for (int step = 0; step < 20000; ++step) {
    // Few distinct hashes, many ending in the same bits: crowded runs.
    const std::uint64_t hash = (random() % 40) * 1024 + (random() % 3 == 0 ? 1023 : 0);
    if (random() % 3 != 0 || reference.empty()) {
      const int value = static_cast<int>(random() % 1000);
      slots.Insert(hash, value);
      reference.emplace(hash, value);
    } else {
      const int value = static_cast<int>(random() % 1000);
      const auto range = reference.equal_range(hash);
      auto found = std::find_if(range.first, range.second, [&](const auto& item) { return item.second == value; });
      EXPECT_EQ(slots.Erase(hash, value), found != range.second);
      if (found != range.second) {
        reference.erase(found);
      }
    }
    if (step % 1999 == 0) {
      for (std::uint64_t probe = 0; probe < 40 * 1024; probe += (probe % 1024 == 0 ? 1023 : 1)) {
        std::vector<int> got;
        slots.ForEachMatch(probe, [&](int value) { got.push_back(value); });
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
}

}  // namespace
