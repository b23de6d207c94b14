#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

enum class Side { StaticCollider, Dynamic, Kinematic };

struct TriggerCase {
  const char* name;
  Side mover;  // moved into and out of the other
  bool moverIsTrigger;
  Side other;
  bool otherIsTrigger;
  bool reported;
};

class TriggerReports : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// Each pair is moved into overlap in code, left there for three steps and moved apart: enter once,
// stay on every step of the overlap, exit once, on both sides.
TEST_P(TriggerReports, EnterStayEveryStepExit) {
  const TriggerCase& tc = GetParam();
  auto make = [&](const char* name, Vec2 pos, Side side, bool trigger) -> WorldObject& {
    WorldObject& o = Box(name, pos, {1, 1}, trigger);
    if (side == Side::Dynamic) Body(o, RigidbodyType2D::Dynamic, 0);
    if (side == Side::Kinematic) Body(o, RigidbodyType2D::Kinematic);
    return o;
  };
  WorldObject& mover = make("Mover", {5, 0}, tc.mover, tc.moverIsTrigger);
  WorldObject& other = make("Other", {0, 0}, tc.other, tc.otherIsTrigger);
  auto& moverLog = mover.AddComponent<ReportLog>();
  auto& otherLog = other.AddComponent<ReportLog>();
  Step();
  EXPECT_EQ(moverLog.Take(), Events{});

  mover.transform().SetPosition({0.5f, 0.2f, 0});
  Step(3);
  mover.transform().SetPosition({5, 0, 0});
  Step();
  Step();

  const Events expectedMover = tc.reported ? Events{"TriggerEnter:Other", "TriggerStay:Other",
                                                    "TriggerStay:Other", "TriggerExit:Other"}
                                           : Events{};
  const Events expectedOther = tc.reported ? Events{"TriggerEnter:Mover", "TriggerStay:Mover",
                                                    "TriggerStay:Mover", "TriggerExit:Mover"}
                                           : Events{};
  EXPECT_EQ(moverLog.Take(), expectedMover);
  EXPECT_EQ(otherLog.Take(), expectedOther);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerReports,
    ::testing::Values(
        TriggerCase{"DynamicIntoStaticTrigger", Side::Dynamic, false, Side::StaticCollider, true, true},
        TriggerCase{"DynamicTriggerOverStatic", Side::Dynamic, true, Side::StaticCollider, false, true},
        TriggerCase{"KinematicTriggerOverStatic", Side::Kinematic, true, Side::StaticCollider, false, true},
        TriggerCase{"KinematicOverStaticTrigger", Side::Kinematic, false, Side::StaticCollider, true, true},
        TriggerCase{"KinematicTriggerOverKinematic", Side::Kinematic, true, Side::Kinematic, false, true},
        TriggerCase{"KinematicTriggers", Side::Kinematic, true, Side::Kinematic, true, true},
        TriggerCase{"StaticTriggerOverStatic", Side::StaticCollider, true, Side::StaticCollider, false,
                    false},
        TriggerCase{"KinematicSolids", Side::Kinematic, false, Side::Kinematic, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FallingBoxCollidesWithFloorAndSeparatesWhenLifted) {
  WorldObject& floor = Box("Floor", {0, 0}, {10, 1});
  WorldObject& box = Box("Crate", {0, 1.5f});
  Body(box, RigidbodyType2D::Dynamic);
  auto& boxLog = box.AddComponent<ReportLog>();
  auto& floorLog = floor.AddComponent<ReportLog>();

  Step(60);
  EXPECT_NEAR(box.transform().Position().y, 1.0f, 0.02f);  // resting on the floor's top at 0.5
  const Events boxEvents = boxLog.Take();
  ASSERT_GE(boxEvents.size(), 2u);
  EXPECT_EQ(boxEvents.front(), "CollisionEnter:Floor");
  EXPECT_EQ(boxEvents.back(), "CollisionStay:Floor");
  EXPECT_EQ(floorLog.Take().front(), "CollisionEnter:Crate");

  const Collision2D& c = boxLog.collisions.back();
  EXPECT_EQ(&c.collider->Owner(), &floor);
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.ownRigidbody, box.GetComponent<Rigidbody2D>());
  ASSERT_EQ(c.contactCount, 2);
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-4f);  // from the floor towards the box
  EXPECT_NEAR(c.contacts[0].point.y, 0.5f, 0.02f);
  EXPECT_NEAR(floorLog.collisions.back().contacts[0].normal.y, -1.0f, 1e-4f);

  box.transform().SetPosition({0, 5, 0});
  Step();
  EXPECT_EQ(boxLog.Take(), Events{"CollisionExit:Floor"});
  EXPECT_EQ(floorLog.Take(), Events{"CollisionExit:Crate"});
}

TEST_F(PhysicsTest, ReportsReachTheColliderObjectAndTheBodyObject) {
  WorldObject& character = world.CreateObject("Character");
  character.transform().SetPosition({5, 0, 0});
  Body(character, RigidbodyType2D::Kinematic);
  WorldObject& feet = Box("Feet", {0, 0}, {0.5f, 0.2f}, true);
  feet.transform().SetParent(&character, false);
  auto& characterLog = character.AddComponent<ReportLog>();
  auto& feetLog = feet.AddComponent<ReportLog>();
  WorldObject& ground = Box("Ground", {0, -0.5f}, {4, 1});
  auto& groundLog = ground.AddComponent<ReportLog>();

  physics.SyncTransforms();
  EXPECT_EQ(feet.GetComponent<BoxCollider2D>()->AttachedRigidbody(), character.GetComponent<Rigidbody2D>());
  character.transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(feetLog.Take(), Events{"TriggerEnter:Ground"});
  EXPECT_EQ(characterLog.Take(), Events{"TriggerEnter:Ground"});
  EXPECT_EQ(groundLog.Take(), Events{"TriggerEnter:Feet"});
}

// Changes made inside reports must not reach Box2D while it is stepping (it asserts), and the exits
// they cause arrive after the next step, not inside the hook that caused them.
TEST_F(PhysicsTest, DestroyAndDisableInsideReportsTakeEffectAfterTheStep) {
  WorldObject& zone = Box("Zone", {0, 0}, {4, 4}, true);
  auto& zoneLog = zone.AddComponent<ReportLog>();
  WorldObject& doomed = Box("Doomed", {0, 0});
  Body(doomed, RigidbodyType2D::Dynamic, 0);
  WorldObject& switched = Box("Switched", {1, 0});
  Body(switched, RigidbodyType2D::Dynamic, 0);
  bool acted = false;
  zoneLog.onReport = [&](const std::string& e) {
    if (e != "TriggerEnter:Switched" || acted) return;
    acted = true;
    world.DestroyImmediate(doomed);
    switched.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({1, 0}, kAllLayers, false), nullptr);  // casts see it at once
  };
  Step();
  Events first = zoneLog.Take();
  std::sort(first.begin(), first.end());
  EXPECT_TRUE(acted);
  // The report for Doomed may come before or after the one that destroyed it: never an exit yet.
  for (const std::string& e : first) EXPECT_EQ(e.find("Exit"), std::string::npos) << e;

  Step();
  Events second = zoneLog.Take();
  std::sort(second.begin(), second.end());
  EXPECT_EQ(second, (Events{"TriggerExit:Doomed", "TriggerExit:Switched"}));
  Step();
  EXPECT_EQ(zoneLog.Take(), Events{});
}

TEST_F(PhysicsTest, DisabledColliderLeavesAndReenabledOneComesBack) {
  WorldObject& zone = Box("Zone", {0, 0}, {4, 4}, true);
  auto& zoneLog = zone.AddComponent<ReportLog>();
  WorldObject& crate = Box("Crate", {0, 0});
  Body(crate, RigidbodyType2D::Dynamic, 0);
  auto* collider = crate.GetComponent<BoxCollider2D>();
  Step();
  EXPECT_EQ(zoneLog.Take(), Events{"TriggerEnter:Crate"});
  collider->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({-5, 0}, {1, 0}, 10, kAllLayers, false));
  Step();
  EXPECT_EQ(zoneLog.Take(), Events{"TriggerExit:Crate"});
  collider->SetEnabled(true);
  Step();
  EXPECT_EQ(zoneLog.Take(), Events{"TriggerEnter:Crate"});
  // Switched off and on between two steps, the overlap simply goes on.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Step();
  EXPECT_EQ(zoneLog.Take(), Events{"TriggerStay:Crate"});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Static colliders leave the search for new pairs to the bodies, so a static collider must still meet a
// body that was made just before it (in the same frame) or that has been sitting still since.
TEST_F(PhysicsTest, StaticCollidersMadeAfterABodyStillMeetIt) {
  struct Case {
    const char* name;
    int stepsBefore;  // steps between the body and the static collider
    bool trigger;
    const char* report;
  } cases[] = {
      {"SolidInTheSameFrame", 0, false, "CollisionEnter:Static"},
      {"TriggerInTheSameFrame", 0, true, "TriggerEnter:Static"},
      {"SolidUnderAStillBody", 5, false, "CollisionEnter:Static"},
      {"TriggerAroundAStillBody", 5, true, "TriggerEnter:Static"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldObject& crate = Box("Crate", {0, 0.9f});
    Body(crate, RigidbodyType2D::Dynamic, 0);
    auto& log = crate.AddComponent<ReportLog>();
    Step(c.stepsBefore);
    WorldObject& other = Box("Static", {0, 0}, {4, 1}, c.trigger);
    Step();
    const Events events = log.Take();
    EXPECT_FALSE(events.empty() || events.front() != c.report) << (events.empty() ? "none" : events.front());
    world.DestroyImmediate(crate);
    world.DestroyImmediate(other);
    Step();
  }
}

// Many static blocks at one spot never pair among themselves, and a body dropped on the pile still lands.
TEST_F(PhysicsTest, ABodyLandsOnAPileOfStaticBlocks) {
  for (int i = 0; i < 300; ++i) Box("Block", {0, 0});
  WorldObject& crate = Box("Crate", {0, 3});
  Body(crate, RigidbodyType2D::Dynamic);
  Step(80);
  EXPECT_NEAR(crate.transform().Position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine
