// Where a map file stops loading, told as a designer can find it in the file.

#include "map/map_coordinate_fault.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/map/map_test_world.h"

namespace {

// Takes pos as a whole element but rot as only the inside of one, so a test can drop a single axis
// from either. Every object gets the same name, which leaves the number in the message to tell
// them apart.
std::string Prefab(const std::string& pos, const std::string& rot = "<X>0</X><Y>0</Y><Z>0</Z>") {
  return "<Prefab><Name>Lever_Red</Name>" + pos + "<Rot>" + rot + "</Rot></Prefab>";
}

TEST(MapCoordinateFault, NamesTheObjectTheValueAndTheTextWhereLoadingStops) {
  const std::string good = Prefab("<Pos><X>1</X><Y>2</Y><Z>0</Z></Pos>");
  struct Case {
    std::string second;
    const char* told;
  };
  // 1e39 is too large for a float and is told like text that is no number, while 1e30 fits a float
  // and is told as out of range. When the whole Rot element is absent, its first axis is the one
  // reported.
  const Case cases[] = {
      {Prefab("<Pos><X>1</X><Y>oops</Y><Z>0</Z></Pos>"), "object 2 of 3 \"Lever_Red\": Pos/Y is \"oops\""},
      {Prefab("<Pos><X>NaN</X><Y>1</Y><Z>0</Z></Pos>"), "object 2 of 3 \"Lever_Red\": Pos/X is \"NaN\""},
      {Prefab("<Pos><X>1e39</X><Y>1</Y><Z>0</Z></Pos>"), "object 2 of 3 \"Lever_Red\": Pos/X is \"1e39\""},
      {Prefab("<Pos><X>1</X><Y>1e30</Y><Z>0</Z></Pos>"),
       "object 2 of 3 \"Lever_Red\": Pos/Y is \"1e30\", out of range"},
      {Prefab("<Pos><X>1</X><Y>1</Y></Pos>"), "object 2 of 3 \"Lever_Red\": Pos/Z is missing"},
      {Prefab("<Pos><X>1</X><Y>1</Y><Z>0</Z></Pos>", "<X>0</X><Y>0</Y><Z>9,5</Z>"),
       "object 2 of 3 \"Lever_Red\": Rot/Z is \"9,5\""},
      {"<Prefab><Name>Lever_Red</Name><Pos><X>1</X><Y>1</Y><Z>0</Z></Pos></Prefab>",
       "object 2 of 3 \"Lever_Red\": Rot/X is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    const auto found = Tesk::FindCoordinateFault(maptest::MapText(good + c.second + good));
    ASSERT_TRUE(found);
    EXPECT_EQ(Tesk::DescribeCoordinateFault(*found), c.told);
  }
  EXPECT_FALSE(Tesk::FindCoordinateFault(maptest::MapText(good + good))) << "every value reads";
  // Text that cannot be parsed also gives no fault, so an empty result alone does not prove that a
  // map will load.
  EXPECT_FALSE(Tesk::FindCoordinateFault("<Map><GameObjects>")) << "not a map file";
}

}  // namespace
