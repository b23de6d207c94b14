// The shortcut for rectangles never disagrees with the general judge: whatever it calls sound,
// PolygonFault accepts, from the origin to where float coordinates get coarse.

#include "engine/physics/shape_validity.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

b2PolygonShape Box(b2Vec2 centre, b2Vec2 size, float angle) {
  b2PolygonShape box;
  box.SetAsBox(0.5f * size.x, 0.5f * size.y, centre, angle);
  return box;
}

TEST(RectangleIsSound, WhatItCallsSoundPolygonFaultAccepts) {
  const b2Vec2 centres[] = {{0, 0},       {0.5f, 0.5f},  {999.5f, 120.5f}, {-3e4f, 7e4f},
                            {1e5f, 1e5f}, {3e6f, -1e6f}, {2e7f, 0}};
  const b2Vec2 sizes[] = {{1, 1},       {0.01f, 0.01f}, {0.0101f, 1}, {0.02f, 100}, {100, 0.012f},
                          {1e3f, 1e3f}, {1e4f, 0.5f},   {0.009f, 1},  {1e5f, 1e5f}};
  const float angles[] = {0, 0.3f, 1.5707964f, 2.5f, -0.7853982f};
  int sound = 0;
  for (const b2Vec2 centre : centres)
    for (const b2Vec2 size : sizes)
      for (const float angle : angles) {
        const b2PolygonShape box = Box(centre, size, angle);
        if (!RectangleIsSound(box)) continue;
        ++sound;
        EXPECT_EQ(PolygonFault(box.m_vertices, box.m_count), ShapeFault::None)
            << "centre " << centre.x << "," << centre.y << " size " << size.x << "x" << size.y << " angle "
            << angle;
      }
  EXPECT_GT(sound, 100);  // the shortcut is taken for ordinary boxes, so the sweep tests something
}

TEST(RectangleIsSound, LeavesTheDoubtfulToTheGeneralJudge) {
  const struct {
    const char* name;
    b2PolygonShape shape;
  } cases[] = {
      {"ThinnerThanTwoSlops", Box({0, 0}, {0.009f, 1}, 0)},
      {"SmallFarOut", Box({1e6f, 0}, {0.05f, 0.05f}, 0)},
      {"Sliver", Box({0, 0}, {1e4f, 0.05f}, 0.3f)},
  };
  for (const auto& c : cases) EXPECT_FALSE(RectangleIsSound(c.shape)) << c.name;

  b2PolygonShape kite;
  const b2Vec2 corners[] = {{0, -1}, {1, 0}, {0, 3}, {-1, 0}};
  kite.Set(corners, 4);
  EXPECT_FALSE(RectangleIsSound(kite));
  b2PolygonShape nan = Box({0, 0}, {1, 1}, 0);
  nan.m_vertices[2].x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(RectangleIsSound(nan));
}

}  // namespace
}  // namespace engine
