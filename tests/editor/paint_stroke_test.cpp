/*
 * Runs the brush, the rectangle fill and the eraser with simulated drags, then checks which cells
 * hold stones and, for most gestures, what the history would undo next. The editor's state and the
 * held key decide what a drag does: with a stone chosen it paints, with Shift it fills, with Space
 * it places nothing, and in deleting it erases.
 */
#include "editor/paint_stroke.h"

#include <gtest/gtest.h>

#include "editor/editor_notice.h"
#include "tests/editor/editing_tools_world.h"

using engine::KeyCode;
using engine::Vec2;
using Kind = Tesk::EditHistory::EditKind;

namespace {

class PaintStrokeTest : public EditingToolsWorld {};

TEST_F(PaintStrokeTest, ADragStampsEveryCellItCrossesAsOneUndoStep) {
  Choose(kStone);
  // Two frames for seven cells: the cells skipped between frames are painted too.
  Drag({-3.5f, 0.5f}, {3.5f, 0.5f}, 2);
  // Halves are exact in a float, so adding 1 reaches 3.5 without drift and the loop checks all
  // eight cells.
  for (float x = -3.5f; x <= 3.5f; x += 1) EXPECT_TRUE(PlacedAt({x, 0.5f})) << x;
  EXPECT_EQ(Placed(), 8);
  EXPECT_EQ(history->NextUndo(), Kind::Paint);
  history->Undo();
  Frame();
  EXPECT_EQ(Placed(), 0) << "the whole stroke is one step";
  history->Redo();
  Frame();
  EXPECT_EQ(Placed(), 8);
}

TEST_F(PaintStrokeTest, AStrokeOverTakenCellsAndBeyondTheMapSkipsThemAndAClickStaysOnePlacement) {
  PlaceStones({{0.5f, 0.5f}});
  Choose(kStone);
  Drag({-0.5f, 0.5f}, {7.5f, 0.5f});
  EXPECT_EQ(CountPlaced(kStone), 6) << "0.5 was there; -0.5 and 1.5 .. 4.5 painted, nothing off the map";
  controller->SetState(State::viewing);
  Frame();

  Choose(kStone);
  ClickAt({-2.5f, 2.5f});
  EXPECT_EQ(history->NextUndo(), Kind::Placement) << "a click is a placement, not a stroke";
}

TEST_F(PaintStrokeTest, ShiftAndADragFillTheRectangleLeavingTakenCellsAlone) {
  PlaceStones({{0.5f, 0.5f}});
  Choose(kStone);
  HoldKey(KeyCode::LeftShift);
  Drag({-1.5f, -0.5f}, {1.5f, 1.5f});
  ReleaseKey(KeyCode::LeftShift);
  Frame();
  EXPECT_EQ(Placed(), 12) << "4 x 3 cells, one of them already taken";
  EXPECT_EQ(history->NextUndo(), Kind::Fill);
  history->Undo();
  Frame();
  EXPECT_EQ(Placed(), 1);
}

TEST_F(PaintStrokeTest, ARectangleOfTooManyCellsIsRefusedWithANotice) {
  grid->SetGridSize(200, 200);
  // Zoomed out along with the larger grid so that both corners can be pointed at; the rectangle is
  // 200 x 122, or 24,400 cells.
  camera->orthographicSize = 80;
  Frame();
  Choose(kStone);
  HoldKey(KeyCode::LeftShift);
  Drag({-99.5f, -60.5f}, {99.5f, 60.5f});
  EXPECT_EQ(Placed(), 0);
  EXPECT_NE(Tesk::EditorNotice::Current(world).find("Nothing filled"), std::string::npos);
}

TEST_F(PaintStrokeTest, ADragInDeletingErasesWhatItCrossesAsOneUndoStep) {
  PlaceStones({{-2.5f, 0.5f}, {-1.5f, 0.5f}, {0.5f, 0.5f}, {2.5f, 2.5f}});
  controller->SetState(State::deleting);
  Frame();
  // One frame for the whole drag: the stones between its ends go only if the eraser, like the
  // brush, covers the cells it jumps over.
  Drag({-3.5f, 0.5f}, {1.5f, 0.5f}, 1);
  EXPECT_EQ(Placed(), 1);
  EXPECT_TRUE(PlacedAt({2.5f, 2.5f}));
  EXPECT_EQ(history->NextUndo(), Kind::Erase);
  history->Undo();
  Frame();
  EXPECT_EQ(Placed(), 4);
}

TEST_F(PaintStrokeTest, SpaceHeldPansInsteadOfPainting) {
  Choose(kStone);
  HoldKey(KeyCode::Space);
  // Six free cells lie under this drag, so painting in spite of Space would show as new stones.
  Drag({-2.5f, 0.5f}, {2.5f, 0.5f});
  EXPECT_EQ(Placed(), 0);
}

}  // namespace
