/*
 * Checks the conversion from double to an integer type at the edges of its range: the fraction is
 * cut off first, then the result must fit, and anything else, including infinity and NaN, gives an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CheckedTruncate, GivesTheTruncatedValueOnlyWhereItFits) {
  struct Case {
    double value;
    std::optional<int> expected;
  };
  // 16777217 is 2^24 + 1, which a float cannot hold, so a detour through float would show.
  // 2147483647.9 still fits because its fraction is cut before the comparison.
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {2.9, 2},
      {-2.9, -2},
      {16777217.0, 16777217},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, std::nullopt},  // where a float map size of INT_MAX lands
      {-2147483648.0, std::numeric_limits<int>::min()},
      {-2147483648.9, std::numeric_limits<int>::min()},
      {-2147483649.0, std::nullopt},
      {1e300, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
      {kNaN, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CheckedTruncate(c.value), c.expected);
  }
}

TEST(CheckedTruncate, KnowsTheRangeOfEachIntegerType) {
  EXPECT_EQ(CheckedTruncate<std::uint8_t>(255.5), 255);
  EXPECT_EQ(CheckedTruncate<std::uint8_t>(256.0), std::nullopt);
  EXPECT_EQ(CheckedTruncate<std::size_t>(-0.5), 0u) << "truncates to zero before the range check";
  EXPECT_EQ(CheckedTruncate<std::size_t>(-1.0), std::nullopt);
  EXPECT_EQ(CheckedTruncate<std::int64_t>(9223372036854775807.0), std::nullopt) << "that double is 2^63";
  EXPECT_EQ(CheckedTruncate<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  // The largest double below 2^64, which is 2^64 - 2048. The next double up is 2^64 itself and no
  // longer fits.
  EXPECT_EQ(CheckedTruncate<std::uint64_t>(18446744073709549568.0), 18446744073709549568u);
  EXPECT_EQ(CheckedTruncate<std::uint64_t>(18446744073709551616.0), std::nullopt);
}

}  // namespace
}  // namespace engine
