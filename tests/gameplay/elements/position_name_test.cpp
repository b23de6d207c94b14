#include "gameplay/position_name.h"

#include <gtest/gtest.h>

TEST(PositionName, TakesTheLeadingCharacterOfEachCoordinateWithTwoDecimals) {
  const struct {
    const char* prefix;
    engine::Vec3 position;
    const char* expected;
  } cases[] = {
      {"R", {-3.25f, 17.8f, 0}, "R31"},
      {"B", {12.3f, 0.5f, 4}, "B10"},    // 12.30 and 0.50; z plays no part
      {"", {9.999f, -0.004f, 0}, "10"},  // 9.999 rounds to 10.00; -0.004 to 0.00
      {"M", {-0.995f, 100, 0}, "M11"},   // 0.995 rounds up to 1.00 (as a float, just above)
  };
  for (const auto& c : cases) EXPECT_EQ(PositionName(c.prefix, c.position), c.expected) << c.expected;
}

TEST(PositionName, AngleNamesUseTheAngleAlone) {
  EXPECT_EQ(AngleName("S", 359.999f), "S3");  // 360.00
  EXPECT_EQ(AngleName("S", -45), "S4");
  EXPECT_EQ(AngleName("S", 0), "S0");
}
