// The string hash: equal characters hash alike wherever they are stored, and
// strings that differ in one character or in length, on either side of the
// eight-byte words and of the four-lane stretch, hash apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Hash.h"

namespace {

TEST(HashText, DependsOnEveryCharacterAndTheLength) {
  std::set<std::uint64_t> seen;
  int made = 0;
  for (std::size_t length = 0; length <= 140; ++length) {
    const std::string base(length, 'a');
    seen.insert(HashText(base));
    ++made;
    for (std::size_t k = 0; k < length; ++k) {
      std::string changed = base;
      changed[k] = 'b';
      seen.insert(HashText(changed));
      ++made;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(made));
  // A NUL is a character like any other: "" and "\0" differ.
  EXPECT_NE(HashText(std::string_view("", 0)), HashText(std::string_view("\0", 1)));
}

TEST(HashText, SameCharactersSameHash) {
  const std::string text = "q0q1q2q3q4q5q6q7q8q9q10q11q12q13q14q15q16q17";
  const std::string copy(text.begin(), text.end());
  EXPECT_EQ(HashText(text), HashText(copy));
  EXPECT_EQ(HashText(std::string_view(text).substr(3, 20)), HashText(copy.substr(3, 20)));
  EXPECT_EQ(CTextHash()(text), static_cast<std::size_t>(HashText(text)));
}

}  // namespace
