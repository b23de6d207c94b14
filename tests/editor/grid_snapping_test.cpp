/*
 * Checks the arithmetic that puts blocks on the grid, then the objects that use it. A footprint's
 * width and height are first swapped for a quarter turn, and the parity of each resulting side
 * then decides whether that axis lands on a cell centre or on a grid line. The pure functions are
 * tested with tables of numbers. The component tests repeat the rule on real objects and check
 * that the collider follows the footprint. The last tests cover placing from a template and the
 * test for lying inside a cube.
 */
#include "editor/grid_snapping.h"

#include <gtest/gtest.h>

#include "editor/extension_methods.h"
#include "editor/obstruction2d.h"
#include "engine/core/field_codec.h"
#include "engine/physics/box_collider2d.h"
#include "tests/support/content_world.h"

using engine::Vec2;
using engine::Vec3;
using Tesk::Obstruction2D;

namespace {

// Odd sizes do not simply take the cell the position is in: 0.8 goes to 1.5 and -0.2 to 0.5. The
// cases agree with rounding to the nearest half and adding 0.5 when that is whole, so 0.8 becomes
// 1 and then 1.5, while 1.7 becomes 1.5 and stays. Even sizes round to the nearest line with
// halves going to the even one, so 2.5 gives 2 and 3.5 gives 4. A size of 0 counts as even.
TEST(SnapCoordinate, OddSizesCentreOnCellsEvenSizesOnLines) {
  struct Case {
    float position;
    int cells;
    float expected;
  };
  const Case cases[] = {
      {1.2f, 1, 1.5f},   {0.8f, 1, 1.5f}, {1.7f, 1, 1.5f},  {-0.2f, 1, 0.5f}, {-0.9f, 1, -0.5f},
      {-1.3f, 1, -1.5f}, {0.0f, 3, 0.5f}, {2.25f, 3, 2.5f}, {2.5f, 2, 2.0f},  {3.5f, 2, 4.0f},
      {-2.5f, 2, -2.0f}, {2.6f, 4, 3.0f}, {0.4f, 0, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Tesk::SnapCoordinate(c.position, c.cells), c.expected)
        << c.position << " with " << c.cells << " cells";
}

// The angle is rounded to a whole degree before it is compared, so 89.4 becomes 89 and leaves the
// 2 x 3 footprint as it is, while 89.5 turns it into 3 x 2. Other angles never swap, not even 45.
TEST(FootprintAfterRotation, SwapsOnlyAtRoundedQuarterAndThreeQuarterTurns) {
  struct Case {
    float degrees;
    bool swapped;
  };
  // 89.5 and 90.5 both round (halves to even) to 90; 269.5 rounds to 270; 450 and -90 normalise.
  const Case cases[] = {{0, false},     {90, true},    {180, false},  {270, true},
                        {45, false},    {89.5f, true}, {90.5f, true}, {269.5f, true},
                        {89.4f, false}, {450, true},   {-90, true},   {360, false}};
  for (const Case& c : cases) {
    const Vec2 d = Tesk::FootprintAfterRotation(2, 3, c.degrees);
    EXPECT_EQ(d, c.swapped ? Vec2(3, 2) : Vec2(2, 3)) << c.degrees;
  }
}

class Obstruction2DTest : public ContentWorld {
 protected:
  // Makes a bare object already moved and turned, then adds the footprint and sizes it. Nothing is
  // snapped here; the test calls SnapToGrid itself.
  Obstruction2D& Footprint(int x, int y, Vec3 position, float zDegrees = 0) {
    engine::WorldObject& o = world.CreateObject("Block");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({0, 0, zDegrees});
    auto& footprint = o.AddComponent<Obstruction2D>();
    footprint.SetDimensions(x, y);
    return footprint;
  }
};

TEST_F(Obstruction2DTest, SnapToGridUsesTheRotatedFootprint) {
  struct Case {
    int x, y;
    float degrees;
    Vec3 from, to;
  };
  const Case cases[] = {
      {1, 1, 0, {1.2f, -0.2f, 7}, {1.5f, 0.5f, 7}}, {2, 2, 0, {2.5f, 3.5f, 0}, {2, 4, 0}},
      {1, 3, 90, {1.2f, 2.1f, 0}, {1.5f, 2.5f, 0}},  // lies as 3 x 1: both odd
      {2, 3, 90, {1.2f, 2.4f, 0}, {1.5f, 2, 0}},     // lies as 3 x 2: X on a cell centre, Y on a line
      {2, 3, 45, {1.2f, 2.4f, 0}, {1, 2.5f, 0}},     // 45 degrees leaves it unswapped
  };
  for (const Case& c : cases) {
    Obstruction2D& footprint = Footprint(c.x, c.y, c.from, c.degrees);
    footprint.SnapToGrid();
    const Vec3 p = footprint.transform().Position();
    EXPECT_NEAR(p.x, c.to.x, 1e-5) << c.x << "x" << c.y << " at " << c.degrees;
    EXPECT_NEAR(p.y, c.to.y, 1e-5) << c.x << "x" << c.y << " at " << c.degrees;
    // Snapping works in the plane only, so z must come back exactly: the first case keeps its 7.
    EXPECT_EQ(p.z, c.to.z);
  }
}

// The template names a footprint but no collider, so the one found on each instance comes from the
// footprint component.
TEST_F(Obstruction2DTest, EveryInstanceGetsItsOwnFootprintColliderOfTheAuthoredSize) {
  std::string error;
  auto t = engine::ObjectTemplate::FromJson(
      "test", "Wide", engine::Json::parse(R"({"components":[{"type":"Obstruction2D","sizeX":3,"sizeY":2}]})"),
      error);
  ASSERT_TRUE(t) << error;
  engine::WorldObject& a = world.Instantiate(*t);
  engine::WorldObject& b = world.Instantiate(*t, {10, 0, 0});
  auto* fa = a.GetComponent<Obstruction2D>();
  auto* fb = b.GetComponent<Obstruction2D>();
  ASSERT_TRUE(fa->boxCollider && fb->boxCollider);
  // A collider shared between instances would change the size of one block when another is
  // resized.
  EXPECT_NE(fa->boxCollider.Get(), fb->boxCollider.Get());
  EXPECT_EQ(&fb->boxCollider->Owner(), &b);
  EXPECT_EQ(fa->boxCollider->Size(), Vec2(3, 2));
  EXPECT_EQ(a.GetComponents<engine::BoxCollider2D>().size(), 1u);

  fa->SetDimensions(4, 1);
  EXPECT_EQ(fa->GetDimensions(), Vec2(4, 1));
  EXPECT_EQ(fa->boxCollider->Size(), Vec2(4, 1));
  EXPECT_EQ(a.GetComponents<engine::BoxCollider2D>().size(), 1u);  // resized, not added again
  EXPECT_NEAR(fa->GetBounds().size.x, 4, 1e-4);
}

// The position given is in world space: with the parent at (1, 1), a local reading of x = 3 would
// end at 4. Both instances keep the plain template name, with no suffix to tell them apart, and
// the parent may be left out.
TEST_F(ContentWorld, InstantiateKeepsTheTemplateNameAndConvertsEulerDegrees) {
  const engine::ObjectTemplate& stone = Template("Blocks/StoneBlock");
  engine::WorldObject& parent = world.CreateObject("MapRoot");
  parent.transform().SetPosition({1, 1, 0});
  engine::WorldObject& first =
      Tesk::ExtensionMethods::Instantiate(world, stone, {3, 4, 0}, Vec3(0, 0, 90), &parent);
  engine::WorldObject& second = Tesk::ExtensionMethods::Instantiate(world, stone, {3, 5, 0}, Vec3(0, 0, 0));
  EXPECT_EQ(first.Name(), "StoneBlock");
  EXPECT_EQ(second.Name(), "StoneBlock");
  EXPECT_EQ(first.transform().Parent(), &parent);
  EXPECT_NEAR(first.transform().Position().x, 3, 1e-5);
  EXPECT_NEAR(first.transform().EulerAngles().z, 90, 1e-3);
}

// On each axis the distance between the centres must be less than half the difference of the
// sizes. For z with a flat box that is (10 - 0) / 2 = 5, so 4.9 fits and 5 does not. The cube is
// passed with a height of -10 and the results are those of 10, so the sign of its size does not
// matter.
TEST(FitsInCube, IsStrictOnEveryAxis) {
  struct Case {
    Vec3 position, size;
    bool fits;
  };
  // A 10 x 10 x 10 cube at the origin; a 1 x 1 box fits while its centre is strictly within 4.5.
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 0}, true},     {{4.49f, -4.49f, 0}, {1, 1, 0}, true},
      {{4.5f, 0, 0}, {1, 1, 0}, false}, {{0, -4.5f, 0}, {1, 1, 0}, false},
      {{0, 0, 5}, {1, 1, 0}, false},    {{0, 0, 4.9f}, {1, 1, 0}, true},
      {{0, 0, 0}, {10, 1, 0}, false},  // as wide as the cube: no room left
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tesk::ExtensionMethods::FitsInCube(c.position, c.size, {0, 0, 0}, {10, -10, 10}), c.fits)
        << c.position.x << "," << c.position.y << "," << c.position.z;
}

}  // namespace
