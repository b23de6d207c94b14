/*
 * Checks that seeding makes RandomRange repeatable and that its results include the lower bound
 * but not the upper one.
 */
#include "engine/platform/app_info.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomRange, StaysInsideTheHalfOpenRangeAndRepeatsAfterSeeding) {
  SeedRandom(1234);
  std::vector<int> first;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    int value = RandomRange(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    first.push_back(value);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 5u) << "every value of the range turns up";

  SeedRandom(1234);
  for (int expected : first) ASSERT_EQ(RandomRange(-2, 3), expected);

  // An empty range and a reversed one both give the first argument back.
  EXPECT_EQ(RandomRange(7, 7), 7);
  EXPECT_EQ(RandomRange(7, 2), 7);
}

}  // namespace
}  // namespace engine
