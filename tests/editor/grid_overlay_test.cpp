/*
 * Checks how the grid overlay picks its line spacing from pixels per cell, first as a plain
 * function and then through a camera looking at a 500 x 500 grid. The fixture adds the overlay and
 * shows the grid; each test step sets the camera size and runs a frame before reading what is
 * drawn.
 */
#include "editor/grid_overlay.h"

#include <gtest/gtest.h>

#include "engine/render/box_renderer.h"
#include "engine/render/line_renderer.h"
#include "tests/editor/editor_test_world.h"

namespace {

TEST(GridOverlaySpacing, TheTextureWhileCellsAreLargeThenTheFinestReadableSpacing) {
  struct Case {
    float pixelsPerCell;
    int spacing;
  };
  // Spacing 0 stands for the cell texture. After it comes the first spacing at least 10 pixels
  // wide: 1.99 * 5 is 9.95, too tight, so 10 is expected. At 1e-4 even 10000 cells span one pixel.
  const Case cases[] = {{72, 0}, {40, 0},     {39, 1},     {10, 1},    {9.9f, 5},
                        {2, 5},  {1.99f, 10}, {1.37f, 10}, {0.2f, 50}, {1e-4f, 10000}};
  for (const Case& c : cases)
    EXPECT_EQ(Tesk::GridOverlay::LineSpacing(c.pixelsPerCell), c.spacing) << c.pixelsPerCell;
}

class GridOverlayTest : public EditorWorld {
 protected:
  GridOverlayTest() {
    overlay = &grid->Owner().AddComponent<Tesk::GridOverlay>();
    grid->ShowGrid();
    grid->SetGridSize(500, 500);
    Frame();
  }
  bool CellTextureShown() { return grid->grid->GetComponent<engine::BoxRenderer>()->Enabled(); }
  float OutlineWidth() {
    for (engine::WorldObject* child : grid->Owner().transform().Children())
      if (child->Name() == "GridLine" && child->ActiveSelf())
        return child->GetComponent<engine::LineRenderer>()->startWidth;
    return 0;
  }
  Tesk::GridOverlay* overlay = nullptr;
};

TEST_F(GridOverlayTest, TheOutlineKeepsItsPixelsAndCoarseLinesStandInForTinyCells) {
  EXPECT_TRUE(CellTextureShown()) << "72 pixels a cell";
  EXPECT_EQ(overlay->LineCount(), 0);
  EXPECT_NEAR(OutlineWidth() * camera->PixelsPerUnit(), 2, 1e-3);

  camera->orthographicSize = 262.5f;  // the whole map: 1.37 pixels per cell
  Frame();
  EXPECT_FALSE(CellTextureShown());
  // Lines at 10, 20 up to 490 make 49 each way.
  EXPECT_EQ(overlay->LineCount(), 2 * 49) << "every 10 cells, inside the outline";
  EXPECT_NEAR(OutlineWidth() * camera->PixelsPerUnit(), 2, 1e-3);

  camera->orthographicSize = 25;  // 14.4 pixels per cell: every cell, as far as the view reaches
  Frame();
  EXPECT_FALSE(CellTextureShown());
  EXPECT_EQ(overlay->LineCount(), 89 + 50) << "89 columns and 50 rows of lines in a view of 88.9 x 50 cells";

  camera->orthographicSize = 5;
  Frame();
  EXPECT_TRUE(CellTextureShown());
  EXPECT_EQ(overlay->LineCount(), 0);

  grid->HideGrid();
  Frame();
  EXPECT_EQ(OutlineWidth(), 0) << "no map, no outline";
}

}  // namespace
