#include "engine/physics/hinge_joint2d.h"

#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

// A 4 m plank pinned at its middle, 2 m above a floor, and a crate dropped on its right end.
class HingeTest : public PhysicsTest {
 protected:
  HingeTest() {
    Box("Floor", {0, -0.5f}, {20, 1});
    plank = &Box("Plank", {0, 2}, {4, 0.2f});
    Body(*plank, RigidbodyType2D::Dynamic);
    hinge = &plank->AddComponent<HingeJoint2D>();
    crate = &Box("Crate", {1.5f, 3}, {0.5f, 0.5f});
    Body(*crate, RigidbodyType2D::Dynamic).SetMass(5);
  }

  Vec3 PlankCentre() const { return plank->transform().Position(); }
  float PlankAngle() const { return NormalizeDegrees(plank->transform().EulerAngles().z + 180) - 180; }

  WorldObject* plank = nullptr;
  WorldObject* crate = nullptr;
  HingeJoint2D* hinge = nullptr;
};

TEST_F(HingeTest, ThePinnedBodyTurnsAboutItsPivotAndMeetsTheFloor) {
  EXPECT_TRUE(hinge->IsConnected());
  Step(150);
  EXPECT_NEAR(PlankCentre().x, 0, 0.02f);
  EXPECT_NEAR(PlankCentre().y, 2, 0.02f);
  // Tipped to the crate's side until its end rests on the floor: sin(angle) = 2 m / 2 m half-length.
  EXPECT_LT(PlankAngle(), -30);
  EXPECT_GT(PlankAngle(), -95);
}

TEST_F(HingeTest, AnOffsetAnchorPinsThatPointInstead) {
  hinge->SetEnabled(false);
  hinge->anchor = {-2, 0};  // the plank's left end
  hinge->SetEnabled(true);
  Step(150);
  const Vec3 leftEnd = plank->transform().TransformPoint({-2, 0, 0});
  EXPECT_NEAR(leftEnd.x, -2, 0.02f);
  EXPECT_NEAR(leftEnd.y, 2, 0.02f);
  EXPECT_LT(PlankCentre().y, 1.5f) << "it swung down about its end";
}

TEST_F(HingeTest, ADisabledHingeLetsGo) {
  hinge->SetEnabled(false);
  EXPECT_FALSE(hinge->IsConnected());
  Step(50);
  EXPECT_LT(PlankCentre().y, 1) << "free, it falls";
}

TEST_F(HingeTest, RemadeWithItsBodyAndGoneWithItsComponent) {
  // The body going and coming back (its object switched off and on) pins it again.
  plank->SetActive(false);
  EXPECT_FALSE(hinge->IsConnected());
  plank->SetActive(true);
  EXPECT_TRUE(hinge->IsConnected());
  Step(20);
  EXPECT_NEAR(PlankCentre().y, 2, 0.02f);

  // Removing the hinge alone frees the body, and the body going afterwards must not reach for it.
  world.Destroy(*hinge);
  Step(50);
  EXPECT_LT(PlankCentre().y, 1);
  world.DestroyImmediate(*plank);
  Step(1);
}

}  // namespace
}  // namespace engine
