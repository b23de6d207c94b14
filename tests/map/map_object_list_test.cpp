/*
 * Tests the list that a map text is parsed into, without a world or a loader. Parse() fails only
 * when the text as a whole is not valid, and then fills in the error. A bad coordinate shows up
 * later, when Position() or Rotation() returns no value for that object, or a substitute if the
 * second argument is true.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "map/map_file_format.h"
#include "tests/map/map_test_world.h"

namespace {

using maptest::MapText;
using maptest::Prefab;

TEST(MapObjectList, ReadsNamesAndCoordinatesInFileOrder) {
  std::string error;
  const std::optional<Tesk::MapObjectList> list =
      Tesk::MapObjectList::Parse(MapText(Prefab("A", "1.5", "-2") + Prefab("B", "3", "4", "90")), error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->Count(), 2u);
  EXPECT_EQ(list->Name(0), "A");
  EXPECT_EQ(list->Position(0), engine::Vec3(1.5f, -2, 0));
  EXPECT_EQ(list->Name(1), "B");
  EXPECT_EQ(list->Rotation(1), engine::Vec3(0, 0, 90));
}

TEST(MapObjectList, TextThatIsNotXmlIsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(Tesk::MapObjectList::Parse("<Map><GameObjects><Prefab>", error));
  EXPECT_FALSE(error.empty());
}

TEST(MapObjectList, NonFiniteAndUnreadableCoordinatesAreUnreadable) {
  for (const char* value : {"nan", "NaN", "inf", "-inf", "INF", "1e39", "x", ""}) {
    // One list covers both readers: A has the bad value as its x and B has it as its angle.
    // Parsing must still succeed.
    std::string error;
    const auto list =
        Tesk::MapObjectList::Parse(MapText(Prefab("A", value) + Prefab("B", "0", "0", value)), error);
    ASSERT_TRUE(list) << error;
    EXPECT_FALSE(list->Position(0)) << value;
    EXPECT_FALSE(list->Rotation(1)) << value;
    // The lenient read replaces just the bad x with 0 and keeps the good y of 0.5.
    EXPECT_EQ(list->Position(0, true), engine::Vec3(0, 0.5f, 0)) << value;
  }
}

// Float arithmetic breaks down far out (a short probe ray rounds to a point): such positions are refused
// like unreadable ones, while angles of any size stay readable.
TEST(MapObjectList, PositionsFarOutsideAnyMapAreUnreadable) {
  // The limit of 100000 itself is still readable, on both sides of zero, and 100001 is not. 3.4e38
  // still fits in a float, so as an angle it is read while as a position it is refused.
  const struct {
    const char* value;
    bool readable;
  } cases[] = {{"-250.5", true}, {"100000", true}, {"-100000", true}, {"100001", false},
               {"1e7", false},   {"-1e30", false}, {"3.4e38", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string error;
    const auto list = Tesk::MapObjectList::Parse(
        MapText(Prefab("A", c.value) + Prefab("B", "0", c.value) + Prefab("C", "0", "0", c.value)), error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->Position(0).has_value(), c.readable);
    EXPECT_EQ(list->Position(1).has_value(), c.readable);
    EXPECT_TRUE(list->Rotation(2));
    if (!c.readable) {
      EXPECT_EQ(list->Position(0, true), engine::Vec3(0, 0.5f, 0));
    }
  }
}

}  // namespace
