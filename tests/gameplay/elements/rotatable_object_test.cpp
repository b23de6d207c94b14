/*
 * Checks how a rotating object shares its angle with the peer, first on a bare object turned by
 * hand and then on a seesaw driven by physics. Turning is announced unreliably frame by frame and
 * the resting angle once, reliably. An angle from the peer takes over and silences the object's
 * own announcements for two seconds.
 */
#include "gameplay/rotatable_object.h"

#include "tests/gameplay/elements/element_world.h"

namespace {

class RotatableObjectTest : public ElementWorld {
 protected:
  RotatableObjectTest() {
    Handler(&link);
    wheel = &world.CreateObject("Seesaws_Seesaw");
    // Set before the component is added, because the object's new name is built from its angle:
    // 350 gives S3.
    wheel->transform().SetEulerAngles({0, 0, 350});
    wheel->AddComponent<RotatableObject>();
    RunFrames(1);
  }

  // Runs a frame after each step, so each step is a separate turn to announce.
  void TurnBy(float degrees, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Vec3 euler = wheel->transform().EulerAngles();
      euler.z += degrees;
      wheel->transform().SetEulerAngles(euler);
      RunFrames(1);
    }
  }

  RecordingPeerLink link;
  engine::WorldObject* wheel = nullptr;
};

TEST_F(RotatableObjectTest, AnnouncesEachTurnThroughZeroAndItsRestOnce) {
  EXPECT_EQ(wheel->Name(), "S3");
  TurnBy(1, 20);  // 350 -> 10, through 0/360
  // One announcement per step, including the one across 360, where the raw angle jumps by about
  // 359 degrees.
  EXPECT_EQ(RecordingPeerLink::Count(link.rotated, false), 20);
  RunFrames(10);
  EXPECT_EQ(RecordingPeerLink::Count(link.rotated, true), 1);
  EXPECT_NEAR(link.rotated.back().message.zRotation, 10, 1e-3);
  EXPECT_EQ(link.rotated.back().message.Name, "S3");
}

TEST_F(RotatableObjectTest, TakesThePeersAngleAndHandsControlBackAfterTwoSeconds) {
  wheel->GetComponent<RotatableObject>()->PeerUpdate({"S3", 30});
  RunFrames(1);
  EXPECT_NEAR(wheel->transform().EulerAngles().z, 30, 1e-3);
  // 96 frames after the peer's angle the object is still silent; ten more pass the two seconds.
  TurnBy(1, 95);
  EXPECT_TRUE(link.rotated.empty());
  TurnBy(1, 10);
  EXPECT_FALSE(link.rotated.empty());
}

}  // namespace

namespace {

class SeesawTest : public ElementWorld {};

// The shipped seesaw on its pivot, with a box dropped on its right end.
TEST_F(SeesawTest, TipsUnderALoadAnnouncingItsTurnAndThenItsRest) {
  RecordingPeerLink link;
  Handler(&link);
  Wall({0, -0.5f, 0}, {20, 1});
  engine::WorldObject& seesaw = Place("Seesaws/Seesaw", {0, 1.5f, 0});
  Place("Seesaws/SeesawStand", {0, 0.5f, 0});
  RunFrames(2);
  EXPECT_EQ(seesaw.Name(), "S0");
  // The load needs gravity switched on to fall onto the plank.
  Body("Load", {1.6f, 2.5f, 0}).GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
  RunFrames(300);

  EXPECT_NEAR(seesaw.transform().Position().y, 1.5f, 0.02f) << "it stays on its pivot";
  const float angle = seesaw.transform().EulerAngles().z;
  // Angles read from 0 to 360, so a clockwise tilt of 20 degrees reads as 340; a level plank would
  // read about 0 and fail.
  EXPECT_GT(angle, 300);  // tipped to the right, clockwise
  EXPECT_GT(RecordingPeerLink::Count(link.rotated, false), 0);
  ASSERT_FALSE(link.rotated.empty());
  EXPECT_TRUE(link.rotated.back().reliable) << "its resting angle is announced reliably";
  // Settling slower than the turn threshold per frame is not announced, so the two may differ a little.
  EXPECT_NEAR(link.rotated.back().message.zRotation, angle, 0.5f);
  const size_t atRest = link.rotated.size();
  RunFrames(100);
  EXPECT_EQ(link.rotated.size(), atRest) << "at rest it says nothing more";
}

}  // namespace
