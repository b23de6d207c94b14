// The backdrop's rows of tiles: whatever the camera's place (left of the origin too) and the layer's
// rate, the tiles cover the whole view without a gap, and the row moves by the rate's share of the
// camera's motion, which is what makes far layers look far.

#include "apps/scenes/level_backdrop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using confluence::LayerOffsetY;
using confluence::PlaceTiles;
using confluence::TileRow;

struct RowCase {
  float cameraX, viewWidth, rate, tileWidth;
};

TEST(LevelBackdrop, TileRowsCoverTheViewWhereverTheCameraIs) {
  const RowCase cases[] = {
      {0, 21.3f, 0.8f, 24},       {-37.2f, 21.3f, 0.8f, 24}, {512.7f, 21.3f, 0.55f, 24},
      {-0.01f, 21.3f, 0.55f, 24}, {3, 42.6f, 0.8f, 24},      {-1000, 21.3f, 0.3f, 10},
  };
  for (const RowCase& c : cases) {
    const TileRow row = PlaceTiles(c.cameraX, c.viewWidth, c.rate, c.tileWidth);
    const float left = row.firstCentreX - c.tileWidth / 2;
    const float right = left + c.tileWidth * static_cast<float>(row.count);
    SCOPED_TRACE(testing::Message() << "camera " << c.cameraX << " rate " << c.rate);
    EXPECT_LE(left, c.cameraX - c.viewWidth / 2);
    EXPECT_GE(right, c.cameraX + c.viewWidth / 2);
    // No tile lies wholly outside the view: the row is as short as it can be.
    EXPECT_GT(left + c.tileWidth, c.cameraX - c.viewWidth / 2);
    EXPECT_LT(right - c.tileWidth, c.cameraX + c.viewWidth / 2);
    EXPECT_LE(row.count, static_cast<int>(std::ceil(c.viewWidth / c.tileWidth)) + 1);
  }
}

TEST(LevelBackdrop, RowsFollowTheirShareOfTheCamerasMotion) {
  const float width = 24, rate = 0.8f;
  const TileRow before = PlaceTiles(10, 21.3f, rate, width);
  const TileRow after = PlaceTiles(11, 21.3f, rate, width);
  // On screen the far row slides by (1 - rate) of the camera's step, modulo whole tiles.
  const float moved = std::remainder(after.firstCentreX - before.firstCentreX - rate * 1, width);
  EXPECT_NEAR(moved, 0, 1e-4f);
}

TEST(LevelBackdrop, HeightDriftIsHeldWithinItsLimit) {
  EXPECT_FLOAT_EQ(LayerOffsetY(0, 0, 0.8f, -3, 1), -3);
  EXPECT_FLOAT_EQ(LayerOffsetY(2, 0, 0.8f, -3, 1), -3 - 0.4f);
  EXPECT_FLOAT_EQ(LayerOffsetY(50, 0, 0.8f, -3, 1), -4);
  EXPECT_FLOAT_EQ(LayerOffsetY(-50, 0, 0.8f, -3, 1), -2);
}

}  // namespace
