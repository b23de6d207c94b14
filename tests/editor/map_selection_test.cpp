/*
 * Drives the editor's selection through simulated pointer and key input: a band drag, Shift
 * clicks, a drag of the chosen stones, Delete and a change of state. A test places stones, enters
 * editing, makes its gestures, then checks the selection, where the stones stand and what kind of
 * step the history would undo next.
 */
#include "editor/map_selection.h"

#include <gtest/gtest.h>

#include "editor/editor_notice.h"
#include "tests/editor/editing_tools_world.h"

using engine::KeyCode;
using engine::Vec2;
using Kind = Tesk::EditHistory::EditKind;

namespace {

class MapSelectionTest : public EditingToolsWorld {
 protected:
  void Edit() {
    controller->SetState(State::editing);
    Frame();
  }
  void ShiftClickAt(Vec2 p) {
    HoldKey(KeyCode::LeftShift);
    ClickAt(p);
    ReleaseKey(KeyCode::LeftShift);
    Frame();
  }
};

TEST_F(MapSelectionTest, ABandChoosesWhatItHoldsAndShiftClicksAddAndTakeOut) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {0.5f, 0.5f}, {3.5f, 3.5f}});
  Edit();
  // The band starts on bare grid and takes in the stones at x -2.5 and -1.5; the one at 0.5 lies
  // past its right edge at -0.9.
  Drag({-3.9f, -0.9f}, {-0.9f, 1.9f});
  EXPECT_EQ(selection->Objects().size(), 2u);
  EXPECT_TRUE(selection->Contains(*PlacedAt({-2.5f, 0.5f})));
  EXPECT_EQ(CountPlaced(kStone), 4) << "a band picks nothing up";

  ShiftClickAt({3.5f, 3.5f});
  EXPECT_EQ(selection->Objects().size(), 3u);
  ShiftClickAt({-2.5f, 0.5f});
  EXPECT_EQ(selection->Objects().size(), 2u);
  EXPECT_FALSE(selection->Contains(*PlacedAt({-2.5f, 0.5f})));

  ClickAt({-4.5f, -4.5f});
  EXPECT_TRUE(selection->Empty()) << "a click on the bare grid clears the choice";
}

TEST_F(MapSelectionTest, TheChoiceMovesTogetherByWholeCellsAsOneUndoStep) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {3.5f, 3.5f}});
  Edit();
  Drag({-3.9f, -0.9f}, {-0.9f, 1.9f});
  // The pointer travels (2.1, -1.9), which becomes a step of (2, -2) cells: x -2.5 goes to -0.5, x
  // -1.5 to 0.5, and y 0.5 to -1.5 for both.
  Drag({-2.4f, 0.6f}, {-0.3f, -1.3f});
  EXPECT_TRUE(PlacedAt({-0.5f, -1.5f}));
  EXPECT_TRUE(PlacedAt({0.5f, -1.5f}));
  EXPECT_FALSE(PlacedAt({-2.5f, 0.5f}));
  EXPECT_EQ(history->NextUndo(), Kind::Move);
  Choose(kStone);
  ClickAt({0.5f, -1.5f});
  EXPECT_EQ(CountPlaced(kStone), 3) << "the moved objects hold their new cells";
  controller->SetState(State::editing);
  Frame();
  history->Undo();
  Frame();
  EXPECT_TRUE(PlacedAt({-2.5f, 0.5f}));
  EXPECT_TRUE(PlacedAt({-1.5f, 0.5f}));
  EXPECT_TRUE(PlacedAt({3.5f, 3.5f}));
}

TEST_F(MapSelectionTest, AMoveOntoAnotherObjectOrOffTheMapGoesBack) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {0.5f, 0.5f}});
  Edit();
  Drag({-3.9f, -0.9f}, {-0.9f, 1.9f});
  const std::optional<Kind> before = history->NextUndo();
  // The first target would put the stone from -1.5 on the unchosen one at 0.5, though its
  // partner's new cell at -0.5 is free; the second shifts both by -5, to -7.5 and -6.5, past the
  // map's left edge. One bad cell is enough to send both back.
  for (Vec2 to : {Vec2{0.5f, 0.5f}, Vec2{-6.5f, 0.5f}}) {
    Drag({-1.5f, 0.5f}, to);
    EXPECT_TRUE(PlacedAt({-2.5f, 0.5f})) << to.x;
    EXPECT_TRUE(PlacedAt({-1.5f, 0.5f})) << to.x;
    EXPECT_EQ(history->NextUndo(), before) << "nothing recorded";
    EXPECT_NE(Tesk::EditorNotice::Current(world).find("Not moved"), std::string::npos);
  }
}

TEST_F(MapSelectionTest, DeleteRemovesTheWholeChoiceAsOneUndoStep) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {0.5f, 0.5f}});
  Edit();
  Drag({-3.9f, -0.9f}, {-0.9f, 1.9f});
  TapKey(KeyCode::Delete);
  Frame();
  EXPECT_EQ(Placed(), 1);
  EXPECT_EQ(history->NextUndo(), Kind::Deletion);
  history->Undo();
  Frame();
  EXPECT_EQ(Placed(), 3);
}

TEST_F(MapSelectionTest, APressOnAnObjectNotChosenPicksItUpAndLeavingEditingDropsTheChoice) {
  PlaceStones({{-2.5f, 0.5f}, {0.5f, 0.5f}});
  Edit();
  Drag({-3.9f, -0.9f}, {-1.1f, 1.9f});
  ASSERT_EQ(selection->Objects().size(), 1u);
  ClickAt({0.5f, 0.5f});
  EXPECT_TRUE(controller->isEditing) << "picked up as before";
  EXPECT_TRUE(selection->Empty());
  // This second click puts the carried stone down in its own cell, so the next drag has nothing in
  // hand and can draw a band.
  ClickAt({0.5f, 0.5f});
  Drag({-3.9f, -0.9f}, {-1.1f, 1.9f});
  ASSERT_FALSE(selection->Empty());
  controller->SetState(State::viewing);
  Frame();
  EXPECT_TRUE(selection->Empty());
  EXPECT_EQ(Placed(), 2);
}

}  // namespace
