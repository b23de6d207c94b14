/*
 * Checks the status line in two halves: StatusText turns a hand-filled MapStatus into the
 * displayed string, and ReadMapStatus fills one from a live editor world with a pointer, two
 * stones and a notice.
 */
#include "editor/map_status_line.h"

#include <gtest/gtest.h>

#include "editor/editor_notice.h"
#include "tests/editor/editing_tools_world.h"

namespace {

Tesk::MapStatus Status(std::optional<std::pair<int, int>> cell, std::string under, int count,
                       std::string name, bool unsaved, std::string notice) {
  Tesk::MapStatus status;
  status.cell = cell;
  status.objectUnder = std::move(under);
  status.objectCount = count;
  status.mapName = std::move(name);
  status.unsaved = unsaved;
  status.notice = std::move(notice);
  return status;
}

TEST(MapStatusText, SaysWhereThePointerIsWhatIsThereAndWhatTheMapIs) {
  struct Case {
    Tesk::MapStatus status;
    std::string text;
  };
  // An empty object name or notice drops out together with its separator, while an empty map name
  // reads Untitled. The counts cover the plural 0, the singular 1 and the thousands comma of
  // 1,234.
  const Case cases[] = {
      {Status(std::pair{0, 0}, "", 0, "", false, ""), "Cell 0, 0  \u00b7  0 objects  \u00b7  Untitled"},
      {Status(std::pair{12, 40}, "Blocks_StoneBlock", 1234, "Hill", true, ""),
       "Cell 12, 40  \u00b7  Blocks_StoneBlock  \u00b7  1,234 objects  \u00b7  Hill (unsaved)"},
      {Status(std::nullopt, "", 1, "Hill", false, "Nothing pasted"),
       "Off the map  \u00b7  1 object  \u00b7  Hill  \u00b7  Nothing pasted"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tesk::StatusText(c.status), c.text);
}

class MapStatusRead : public EditingToolsWorld {};

TEST_F(MapStatusRead, TheCellCountsFromTheLowerLeftAndTheObjectUnderThePointerIsNamed) {
  PlaceStones({{0.5f, 0.5f}, {-4.5f, -4.5f}});
  struct Case {
    engine::Vec2 pointer;
    std::optional<std::pair<int, int>> cell;
    std::string under;
  };
  // The map spans -5 to 5 on both axes, so a cell number is the floor of the position plus 5: 0.6
  // gives 5, -4.9 gives 0, 4.9 gives 9, and 5.2 is past the edge.
  const Case cases[] = {{{0.6f, 0.4f}, std::pair{5, 5}, kStone},
                        {{-4.9f, -4.1f}, std::pair{0, 0}, kStone},
                        {{4.9f, 4.9f}, std::pair{9, 9}, ""},
                        {{5.2f, 0}, std::nullopt, ""}};
  for (const Case& c : cases) {
    PointAt(c.pointer);
    Frame();
    const Tesk::MapStatus status = Tesk::ReadMapStatus(world);
    EXPECT_EQ(status.cell, c.cell) << c.pointer.x;
    EXPECT_EQ(status.objectUnder, c.under) << c.pointer.x;
    EXPECT_EQ(status.objectCount, 2);
  }
  Tesk::EditorNotice::Show(world, "Nothing pasted");
  EXPECT_EQ(Tesk::ReadMapStatus(world).notice, "Nothing pasted");
  // The cast drops any fraction, so one frame is added to get past the notice's time: 2.5 frames
  // would be cut to 2 and then run as 3.
  Frame(static_cast<int>(Tesk::EditorNotice::kShownFor / kFrame) + 1);
  EXPECT_EQ(Tesk::ReadMapStatus(world).notice, "") << "a notice goes after a few seconds";
}

}  // namespace
