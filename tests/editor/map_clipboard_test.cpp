/*
 * Drives copy, paste and duplication through the editor's shortcuts and checks the placed objects,
 * the selection, the undo history and the notice. Most tests place stones, choose some by dragging
 * a box, copy them, then move the pointer and paste. The pointer gets a frame to settle before the
 * shortcut, since the paste lands where it is.
 */
#include "editor/map_clipboard.h"

#include <gtest/gtest.h>

#include "editor/edit_shortcuts.h"
#include "editor/editor_notice.h"
#include "editor/object_duplication.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/editor/editing_tools_world.h"

using engine::KeyCode;
using engine::Vec2;
using Kind = Tesk::EditHistory::EditKind;

namespace {

class MapClipboardTest : public EditingToolsWorld {
 protected:
  MapClipboardTest() {
    world.CreateObject("Shortcuts").AddComponent<Tesk::EditShortcuts>();
    Frame();
  }
  void Ctrl(KeyCode k) {
    HoldKey(KeyCode::LeftControl);
    TapKey(k);
    ReleaseKey(KeyCode::LeftControl);
    Frame();
  }
  // The box spans x from -3.9 to -0.9 and y from -0.9 to 1.9, so it takes in the stones at -2.5
  // and -1.5 and leaves out the one at 3.5.
  void ChooseRow() {
    controller->SetState(State::editing);
    Frame();
    Drag({-3.9f, -0.9f}, {-0.9f, 1.9f});
  }
};

TEST_F(MapClipboardTest, APasteLandsAtThePointerAsOneUndoStepAndBecomesTheChoice) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {3.5f, 3.5f}});
  ChooseRow();
  Ctrl(KeyCode::C);
  PointAt({1.2f, -2.7f});
  Frame();
  Ctrl(KeyCode::V);
  EXPECT_TRUE(PlacedAt({1.5f, -2.5f})) << "the copy's lower left cell is the cell under the pointer";
  EXPECT_TRUE(PlacedAt({2.5f, -2.5f}));
  EXPECT_EQ(Placed(), 5);
  EXPECT_EQ(selection->Objects().size(), 2u);
  EXPECT_TRUE(selection->Contains(*PlacedAt({1.5f, -2.5f})));
  EXPECT_EQ(history->NextUndo(), Kind::Paste);
  // A single undo takes back both stones, from five to three.
  history->Undo();
  Frame();
  EXPECT_EQ(Placed(), 3);
}

TEST_F(MapClipboardTest, APasteThatWouldOverlapOrLeaveTheMapPlacesNothing) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {3.5f, 3.5f}});
  ChooseRow();
  Ctrl(KeyCode::C);
  const std::optional<Kind> before = history->NextUndo();
  // The first point puts the copy on cells 2.5 and 3.5 of row 3.5, where the second is taken. The
  // second would put its right stone at x 5.5, off the map.
  for (Vec2 at : {Vec2{2.6f, 3.2f}, Vec2{4.5f, -2.5f}}) {
    PointAt(at);
    Frame();
    Ctrl(KeyCode::V);
    Frame();
    EXPECT_EQ(Placed(), 3) << at.x;
    EXPECT_EQ(history->NextUndo(), before);
    EXPECT_NE(Tesk::EditorNotice::Current(world).find("Nothing pasted"), std::string::npos);
  }
}

TEST_F(MapClipboardTest, NothingIsPastedUnderADialog) {
  PlaceStones({{0.5f, 0.5f}});
  ChooseRow();
  // ChooseRow switched to editing, but its box misses the stone at 0.5; this drag is the one that
  // chooses it.
  Drag({-0.1f, -0.1f}, {0.9f, 0.9f});
  Ctrl(KeyCode::C);
  engine::WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  engine::CreateElement(world, "Dialog", canvas, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
      .Owner()
      .AddComponent<engine::UiImage>();
  PointAt({-3.5f, 2.5f});  // the left half of the screen, under the dialog
  Frame();
  Ctrl(KeyCode::V);
  EXPECT_EQ(Placed(), 1);
  // The clipboard still holds the stone, so only the pointer's place differs from the refused
  // paste.
  PointAt({2.5f, 2.5f});
  Frame();
  Ctrl(KeyCode::V);
  EXPECT_EQ(Placed(), 2) << "beside the dialog it pastes";
}

TEST_F(MapClipboardTest, WithNothingChosenTheObjectUnderThePointerIsCopied) {
  PlaceStones({{0.5f, 0.5f}});
  controller->SetState(State::editing);
  PointAt({0.5f, 0.5f});
  Frame();
  Ctrl(KeyCode::C);
  ASSERT_EQ(Tesk::MapClipboard::Of(world).Items().size(), 1u);
  EXPECT_EQ(Tesk::MapClipboard::Of(world).Items().front().name, kStone);
}

TEST_F(MapClipboardTest, ADuplicateOntoATakenCellIsRefused) {
  PlaceStones({{0.5f, 0.5f}, {1.5f, 0.5f}, {4.5f, 0.5f}});
  // A duplicate goes one cell to the right. From 0.5 that cell holds a stone; from 4.5 it lies
  // past the edge of the map. From 1.5 it is free, so the last call succeeds.
  for (Vec2 source : {Vec2{0.5f, 0.5f}, Vec2{4.5f, 0.5f}}) {
    EXPECT_FALSE(Tesk::DuplicateObject(*PlacedAt(source))) << source.x;
    Frame();
    EXPECT_EQ(Placed(), 3);
  }
  EXPECT_TRUE(Tesk::DuplicateObject(*PlacedAt({1.5f, 0.5f})));
}

}  // namespace
