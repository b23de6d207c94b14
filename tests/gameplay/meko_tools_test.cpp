/*
 * Checks linear mapping from one range to another with a table of cases.
 */
#include "gameplay/meko_tools.h"

#include <gtest/gtest.h>

TEST(Remap, IsLinearAndUnclamped) {
  struct Case {
    float value, from1, to1, from2, to2, expected;
  };
  // For -3: (-3 + 6) / 12 = 0.25 of the way, so -135 + 0.25 * 270 = -67.5.
  const Case cases[] = {
      {0, -6, 6, -135, 135, 0},    {6, -6, 6, -135, 135, 135},      {-3, -6, 6, -135, 135, -67.5f},
      {12, -6, 6, -135, 135, 270}, {-9, -6, 6, -135, 135, -202.5f},  // outside the range: not clamped
      {0.25f, 0, 1, 10, 0, 7.5f},                                    // reversed target range
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(mekoTools::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected) << c.value;
}
