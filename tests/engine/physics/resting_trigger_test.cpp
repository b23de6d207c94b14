/*
 * Lets a kinematic box fall asleep near or far from a second box, changes the world around it in
 * one way per case, and compares the contact reports that follow with a fixed list. Each table row
 * holds the start position, the kind of the second box and a lambda that makes the change. The one
 * parameterised test builds the scene, empties the log, runs the lambda, steps twice and reads the
 * log again. The log has to be emptied before the change, and what it held until then also tells
 * whether the pair overlapped at the start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// A kinematic trigger that has stood still long enough for its body to sleep: it keeps what it last
// sensed, so every way the world can change around it without it moving must still reach it.
struct RestingCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  Vec2 otherAt;       // where the other collider starts
  bool otherBody;     // the other has a kinematic body (else it is static geometry)
  bool otherTrigger;  // the trigger may also be the other one while the resting one is solid
  // Runs once between the settling steps and the two measured ones. It may run a step of its own,
  // and what that step reports counts towards expected as well.
  std::function<void(WorldObject& other, Physics2D& physics)> change;
  // An empty list means that nothing changes: the test reads it as two stays if the pair
  // overlapped at the start, and as no reports otherwise.
  Events expected;  // what the resting one reports on the two steps after the change
};

// googletest finds this overload by argument-dependent lookup and prints the name of a failing
// case; without it the parameter would be shown as raw bytes.
void PrintTo(const RestingCase& c, std::ostream* os) {
  *os << c.name;
}

class RestingTrigger : public PhysicsTest, public ::testing::WithParamInterface<RestingCase> {};

TEST_P(RestingTrigger, SensesWhatChangesAroundIt) {
  const RestingCase& tc = GetParam();
  // Exactly one of the two boxes starts as a trigger: when the other one is, this one is solid.
  WorldObject& sensor = Box("Sensor", {0, 0}, {1, 1}, !tc.otherTrigger);
  Body(sensor, RigidbodyType2D::Kinematic);
  auto& log = sensor.AddComponent<ReportLog>();
  WorldObject& other = Box("Other", tc.otherAt, {1, 1}, tc.otherTrigger);
  // The cases address the pair as layers 0 and 3, so the other box needs a layer of its own for
  // the matrix to switch off just this pair.
  other.SetLayer(3);
  if (tc.otherBody) Body(other, RigidbodyType2D::Kinematic);
  // Set before the settling steps, so that a later SetLayer(4) is the only change the sleeping box
  // has to notice.
  physics.IgnoreLayerCollision(0, 4);  // a layer the other may be moved to
  Step(40);                            // 0.8 s: both bodies are asleep
  const Events before = log.Take();
  // A report during the 40 steps means that the boxes touched. The assertion ends the test if the
  // start is wrong, because the expected list would then mean nothing.
  const bool overlapping = !before.empty();
  ASSERT_EQ(overlapping, tc.otherAt == Vec2(0.5f, 0)) << "the start is not what the case means";

  tc.change(other, physics);
  // Two steps show both the change and what follows it, for instance an enter and then a stay, or
  // an exit and then silence.
  Step(2);

  // The parameter is const, so the list is copied before the stays are filled in.
  Events expected = tc.expected;
  // A pair that stays on reports a stay on each step around the change.
  if (overlapping && expected.empty()) expected = {"TriggerStay:Other", "TriggerStay:Other"};
  EXPECT_EQ(log.Take(), expected);
}

// Half a unit from the sensor, so the unit boxes share a strip 0.5 wide. The assertion in the test
// repeats this value and has to change with it.
const Vec2 kNear{0.5f, 0};
// Leaves a gap of 4 between the unit boxes, from x = 0.5 to x = 4.5.
const Vec2 kFar{5, 0};

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingTrigger,
    ::testing::Values(
        RestingCase{"StaticMovedIn",
                    kFar,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      o.transform().SetPosition({0.5f, 0.3f, 0});
                    },
                    {"TriggerEnter:Other", "TriggerStay:Other"}},
        RestingCase{"StaticMovedOut",
                    kNear,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      o.transform().SetPosition({5, 0, 0});
                    },
                    {"TriggerExit:Other"}},
        RestingCase{"StaticMovedWithinStaysOn",
                    kNear,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // The shared area goes from 0.5 by 1 to 0.6 by 0.8 without a break, so
                      // neither an exit nor a second enter may appear.
                      o.transform().SetPosition({0.4f, 0.2f, 0});
                    },
                    {}},
        RestingCase{"StaticDisabled",
                    kNear,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); },
                    {"TriggerExit:Other"}},
        RestingCase{"StaticDestroyed",
                    kNear,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) { o.GetWorld().Destroy(o); },
                    // the object goes at the end of the frame
                    {"TriggerStay:Other", "TriggerExit:Other"}},
        RestingCase{"StaticGrown",
                    kFar,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // Ten wide around x = 5, the box now reaches from 0 to 10 and covers the
                      // right half of the sensor, though its position is the same.
                      o.GetComponent<BoxCollider2D>()->SetSize({10, 1});
                    },
                    {"TriggerEnter:Other", "TriggerStay:Other"}},
        RestingCase{"StaticTriggerTurnedSolid",
                    kNear,
                    false,
                    true,
                    [](WorldObject& o, Physics2D&) { o.GetComponent<BoxCollider2D>()->SetIsTrigger(false); },
                    {"TriggerExit:Other"}},
        RestingCase{"StaticLayerIgnored",
                    kNear,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) { o.SetLayer(4); },
                    {"TriggerExit:Other"}},
        RestingCase{"LayerMatrixIgnoresIt",
                    kNear,
                    false,
                    false,
                    [](WorldObject&, Physics2D& p) { p.IgnoreLayerCollision(0, 3); },
                    {"TriggerExit:Other"}},
        RestingCase{"LayerMatrixLetsItBack",
                    kNear,
                    false,
                    false,
                    [](WorldObject&, Physics2D& p) {
                      // The step run here gives the exit; then the pair is allowed again, and the
                      // two measured steps give the enter and the stay. Without that step the
                      // matrix would be back in its old state before the simulation saw a
                      // difference.
                      p.IgnoreLayerCollision(0, 3);
                      p.SyncTransforms();
                      p.FixedStep(0.02);
                      p.IgnoreLayerCollision(0, 3, false);
                    },
                    {"TriggerExit:Other", "TriggerEnter:Other", "TriggerStay:Other"}},
        RestingCase{"KinematicMovedInByMovePosition",
                    kFar,
                    true,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // The body has to arrive during the first measured step, or the enter would
                      // come too late for a stay to follow.
                      o.GetComponent<Rigidbody2D>()->MovePosition({0.5f, 0.3f});
                    },
                    {"TriggerEnter:Other", "TriggerStay:Other"}},
        RestingCase{"KinematicDriftsOutByVelocity",
                    kNear,
                    true,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // At 100 units a second, a step of 0.02 s carries the box 2 units, from 0.5
                      // to 2.5, which leaves a gap of 1.5 to the sensor.
                      o.GetComponent<Rigidbody2D>()->SetVelocity({100, 0});
                    },
                    {"TriggerExit:Other"}},
        RestingCase{"KinematicTeleportedIn",
                    kFar,
                    true,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      o.transform().SetPosition({0.5f, 0.3f, 0});
                    },
                    {"TriggerEnter:Other", "TriggerStay:Other"}},
        RestingCase{"KinematicNoLongerSimulated",
                    kNear,
                    true,
                    false,
                    [](WorldObject& o, Physics2D&) { o.GetComponent<Rigidbody2D>()->SetSimulated(false); },
                    {"TriggerExit:Other"}},
        RestingCase{"KinematicTurnedDynamic",
                    kNear,
                    true,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // Without gravity the dynamic box stays where it is, so the exit and the
                      // enter come from the change of type and not from movement.
                      auto* body = o.GetComponent<Rigidbody2D>();
                      body->SetGravityScale(0);
                      body->SetBodyType(RigidbodyType2D::Dynamic);
                    },
                    // Box2D pairs it now, from the step after the change
                    {"TriggerExit:Other", "TriggerEnter:Other"}},
        RestingCase{"StaticBodyTeleportedIn",
                    kFar,
                    false,
                    false,
                    [](WorldObject& o, Physics2D&) {
                      // The row says there is no body because it is added only here, after the
                      // settling: bare static geometry gains a static body and is moved before the
                      // next step.
                      o.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
                      o.transform().SetPosition({0.5f, 0.3f, 0});
                    },
                    {"TriggerEnter:Other", "TriggerStay:Other"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
