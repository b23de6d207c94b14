/*
 * Checks the ordering that puts Level2 before Level10, through the string comparer and the
 * type-erased one. A table drives most of the checks: a pair goes in both ways round and only the
 * sign of the result is compared. Null pointers and values that are not strings have their own
 * tests, since they are settled without looking at any characters.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "session/string_logical_comparer.h"

namespace {

// Only the sign is tested, so the comparer may return any magnitude: 5 becomes 1 - 0 = 1 and -5
// becomes 0 - 1 = -1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

struct OrderCase {
  const char* name;
  std::string first;
  std::string second;
  int sign;  // of Compare(first, second)
};

TEST(StringLogicalComparer, OrdersPairsNaturally) {
  // Digit runs are ordered by value first, and leading zeros only break a tie: Level01 and Level1
  // are both 1, so the longer run goes first. The run beyond 64 bits rules out converting digits
  // to an integer.
  const OrderCase cases[] = {
      {.name = "numbers by value", .first = "Level2.xml", .second = "Level10.xml", .sign = -1},
      {.name = "leading zeros first", .first = "Level01", .second = "Level1", .sign = -1},
      {.name = "more leading zeros first", .first = "Level001", .second = "Level01", .sign = -1},
      {.name = "all zeros, longer first", .first = "a000", .second = "a0", .sign = -1},
      {.name = "equal runs", .first = "Level007", .second = "Level007", .sign = 0},
      {.name = "letters ignore case", .first = "LEVEL3", .second = "level3", .sign = 0},
      {.name = "letters by code, lower-cased", .first = "Apple", .second = "banana", .sign = -1},
      {.name = "digit before letter", .first = "1a", .second = "aa", .sign = -1},
      {.name = "digit before symbol", .first = "a1", .second = "a-", .sign = -1},
      {.name = "symbol before letter", .first = "a-", .second = "ab", .sign = -1},
      {.name = "symbols as they are", .first = "a!", .second = "a#", .sign = -1},
      {.name = "non-alphanumeric first character first", .first = "_z", .second = "a", .sign = -1},
      {.name = "prefix first", .first = "Level", .second = "Level1", .sign = -1},
      {.name = "empty before present", .first = "", .second = "a", .sign = -1},
      {.name = "two empty", .first = "", .second = "", .sign = 0},
      {.name = "run beyond 64 bits by value",
       .first = "L99999999999999999999999",
       .second = "L100000000000000000000000",
       .sign = -1},
      {.name = "later difference decides", .first = "Level2b", .second = "Level2a", .sign = 1},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(Sign(StringLogicalComparer::Compare(c.first, c.second)), c.sign) << c.name;
    // Swapping the arguments must flip the sign, and keep 0 at 0, because sorting relies on a
    // consistent order.
    EXPECT_EQ(Sign(StringLogicalComparer::Compare(c.second, c.first)), -c.sign) << c.name << " (swapped)";
  }
}

TEST(StringLogicalComparer, MissingStringsComeFirst) {
  const std::string present = "a";
  EXPECT_LT(StringLogicalComparer::Compare(nullptr, &present), 0);
  EXPECT_GT(StringLogicalComparer::Compare(&present, nullptr), 0);
  EXPECT_EQ(StringLogicalComparer::Compare(nullptr, nullptr), 0);
}

TEST(NumericComparer, ComparesOnlyTwoStrings) {
  EXPECT_LT(NumericComparer::Compare(std::string("2"), std::string("10")), 0);
  EXPECT_GT(NumericComparer::Compare(std::string("10"), std::string("2")), 0);
  // Here -1 is a fixed answer and not an order: the value that is no string stands on the left in
  // this call and on the right in the next, and both give -1.
  EXPECT_EQ(NumericComparer::Compare(std::any(1), std::string("2")), -1);
  EXPECT_EQ(NumericComparer::Compare(std::string("2"), std::any()), -1);
}

}  // namespace
