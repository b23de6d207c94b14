/*
 * Checks that transforms convert between local and world poses, read Euler angles back in a fixed
 * range and keep the hierarchy consistent when parents change. Expected positions follow by hand
 * from the parent's pose and the local values. Comparisons allow a small error because the values
 * pass through float rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 set, expected;
  };
  const Case cases[] = {
      {{0, 0, 90}, {0, 0, 90}},
      {{0, 0, -90}, {0, 0, 270}},
      {{0, 0, 450}, {0, 0, 90}},
      {{0, 0, 360}, {0, 0, 0}},
      {{0, 0, -0.0001f}, {0, 0, 359.9999f}},
      {{30, 45, 60}, {30, 45, 60}},
      {{0, 180, 0}, {0, 180, 0}},
      {{-30, 0, 10}, {330, 0, 10}},
  };
  World world;
  WorldObject& o = world.CreateObject("O");
  for (const Case& c : cases) {
    o.transform().SetEulerAngles(c.set);
    const Vec3 e = o.transform().EulerAngles();
    for (float v : {e.x, e.y, e.z}) {
      EXPECT_GE(v, 0.0f);
      // 360 itself is excluded: -0.0001 has to read as 359.9999 and must not round up to 360.
      EXPECT_LT(v, 360.0f);
    }
    ExpectNear(e, c.expected, 2e-3f);
  }
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  World world;
  WorldObject& p = world.CreateObject("P");
  p.transform().SetPosition({10, 0, 0});
  p.transform().SetEulerAngles({0, 0, 90});
  p.transform().SetLocalScale({2, 2, 1});
  WorldObject& c = world.CreateObject("C", &p);
  c.transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns to (0, 2) and lands at (10,
  // 2).
  ExpectNear(c.transform().Position(), {10, 2, 0});
  c.transform().SetPosition({0, 0, 0});
  // The inverse: (0, 0) less (10, 0) is (-10, 0), turned back by 90 degrees (0, 10), halved (0,
  // 5).
  ExpectNear(c.transform().LocalPosition(), {0, 5, 0});
  ExpectNear(c.transform().EulerAngles(), {0, 0, 90}, 1e-3f);
}

TEST(TransformTest, SetParentKeepsOrKeepsNotTheWorldPose) {
  World world;
  WorldObject& p = world.CreateObject("P");
  p.transform().SetPosition({5, 5, 0});
  p.transform().SetEulerAngles({0, 0, 45});
  WorldObject& a = world.CreateObject("A");
  a.transform().SetPosition({1, 2, 0});
  WorldObject& b = world.CreateObject("B");
  b.transform().SetPosition({1, 2, 0});

  a.transform().SetParent(&p, true);
  ExpectNear(a.transform().Position(), {1, 2, 0});
  ExpectNear(a.transform().EulerAngles(), {0, 0, 0}, 1e-3f);
  b.transform().SetParent(&p, false);
  // Without keeping the pose, the old numbers stay and now count from the parent.
  ExpectNear(b.transform().LocalPosition(), {1, 2, 0});
  EXPECT_EQ(p.transform().ChildCount(), 2);
  EXPECT_EQ(&p.transform().Child(0), &a);
  EXPECT_EQ(b.transform().SiblingIndex(), 1);

  a.transform().SetParent(nullptr);
  // Called without the flag, SetParent keeps the world pose.
  ExpectNear(a.transform().Position(), {1, 2, 0});
  EXPECT_EQ(p.transform().ChildCount(), 1);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  World world;
  WorldObject& p = world.CreateObject("P");
  p.SetActive(false);
  WorldObject& c = world.CreateObject("C");
  c.transform().SetParent(&p);
  EXPECT_TRUE(c.ActiveSelf());
  // The child's own flag stays on; only the effective state follows the parent, and name lookup
  // goes by that.
  EXPECT_FALSE(c.ActiveInHierarchy());
  EXPECT_EQ(world.FindObjectByName("C"), nullptr);
}

TEST(TransformTest, ParentCannotBecomeItsOwnDescendant) {
  World world;
  WorldObject& p = world.CreateObject("P");
  WorldObject& c = world.CreateObject("C", &p);
  p.transform().SetParent(&c);
  // The cycle is refused and both links stay as they were.
  EXPECT_EQ(p.transform().Parent(), nullptr);
  EXPECT_EQ(c.transform().Parent(), &p);
}

}  // namespace
}  // namespace engine
