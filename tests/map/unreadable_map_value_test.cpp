// Where a map file stops loading, told as a designer can find it in the file.

#include "map/unreadable_map_value.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/map/map_test_world.h"

namespace {

// Feeds small map texts to Tesk::FindUnreadableMapValue and compares its description of the
// unreadable value word for word. This helper builds one prefab, with a readable rotation unless
// the caller passes another, and the test sets it between two readable ones inside
// maptest::MapText.
std::string Prefab(const std::string& pos, const std::string& rot = "<X>0</X><Y>0</Y><Z>0</Z>") {
  return "<Prefab><Name>Lever_Red</Name>" + pos + "<Rot>" + rot + "</Rot></Prefab>";
}

TEST(UnreadableMapValue, NamesTheObjectTheValueAndTheTextWhereLoadingStops) {
  const std::string good = Prefab("<Pos><X>1</X><Y>2</Y><Z>0</Z></Pos>");
  struct Case {
    std::string second;
    const char* told;
  };
  // Objects are counted from one, so the middle prefab of good + second + good is told as object 2
  // of 3. 1e39 is well-formed but still unreadable, since the largest float is about 3.4e38.
  const Case cases[] = {
      {Prefab("<Pos><X>1</X><Y>oops</Y><Z>0</Z></Pos>"),
       "object 2 of 3 (Lever_Red): its position Y is \"oops\""},
      {Prefab("<Pos><X>NaN</X><Y>1</Y><Z>0</Z></Pos>"),
       "object 2 of 3 (Lever_Red): its position X is \"NaN\""},
      {Prefab("<Pos><X>1e39</X><Y>1</Y><Z>0</Z></Pos>"),
       "object 2 of 3 (Lever_Red): its position X is \"1e39\""},
      {Prefab("<Pos><X>1</X><Y>1</Y></Pos>"), "object 2 of 3 (Lever_Red): its position Z is missing"},
      {Prefab("<Pos><X>1</X><Y>1</Y><Z>0</Z></Pos>", "<X>0</X><Y>0</Y><Z>9,5</Z>"),
       "object 2 of 3 (Lever_Red): its rotation Z is \"9,5\""},
      {"<Prefab><Name>Lever_Red</Name><Pos><X>1</X><Y>1</Y><Z>0</Z></Pos></Prefab>",
       "object 2 of 3 (Lever_Red): its rotation is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    const auto found = Tesk::FindUnreadableMapValue(maptest::MapText(good + c.second + good));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Describe(), c.told);
  }
  EXPECT_FALSE(Tesk::FindUnreadableMapValue(maptest::MapText(good + good))) << "every value reads";
  EXPECT_FALSE(Tesk::FindUnreadableMapValue("<Map><GameObjects>")) << "not a map file";
}

}  // namespace
