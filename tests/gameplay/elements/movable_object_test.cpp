/*
 * Checks when a movable box tells the peer about its position and when it gives way to the peer's.
 * The fixture connects a recording link and lets the box settle; each test then moves the box by
 * velocity or by peer updates and reads what was recorded. Moves are sent unreliably and the
 * resting place reliably, which is how the tests tell them apart.
 */
#include "gameplay/movable_object.h"

#include "tests/gameplay/elements/element_world.h"

namespace {

// A box on a floor whose top is at y = 0, announced through a connected orchestrator.
class MovableObjectTest : public ElementWorld {
 protected:
  MovableObjectTest() {
    Handler(&link);
    Wall({0, -0.5f, 0}, {40, 1});
    box = &Place("Movables/Box", {2.5f, 0.5f, 0});
    RunFrames(10);  // settles on the floor
    // Settling may itself be announced, and the tests count from an empty record.
    link.moved.clear();
  }

  engine::Rigidbody2D& Body() { return *box->GetComponent<engine::Rigidbody2D>(); }
  MovableObject& Movable() { return *box->GetComponent<MovableObject>(); }

  RecordingPeerLink link;
  engine::WorldObject* box = nullptr;
};

TEST_F(MovableObjectTest, NamesItselfByTheFirstLetterOfItsNameAndItsPosition) {
  // The box stands at (2.5, 0.5), which gives the digits 2 and 0.
  EXPECT_EQ(box->Name(), "M20");
}

TEST_F(MovableObjectTest, AnnouncesEveryFrameWhileMovingAndItsRestingPlaceOnce) {
  constexpr int kPushedFrames = 50;
  for (int i = 0; i < kPushedFrames; ++i) {
    // Set again before each frame, since friction would otherwise slow the box down.
    Body().SetVelocity({3, 0});
    RunFrames(1);
  }
  EXPECT_GE(RecordingPeerLink::Count(link.moved, false), kPushedFrames - 1);
  EXPECT_EQ(RecordingPeerLink::Count(link.moved, true), 0);

  RunFrames(100);  // slides to rest and lies still
  ASSERT_FALSE(link.moved.empty());
  EXPECT_EQ(RecordingPeerLink::Count(link.moved, true), 1);
  EXPECT_TRUE(link.moved.back().reliable);
  EXPECT_EQ(link.moved.back().message.Name, "M20");
  EXPECT_NEAR(link.moved.back().message.Position.x, box->transform().Position().x, 0.05f);  // it may creep on

  const size_t atRest = link.moved.size();
  for (int i = 0; i < 3; ++i) {
    Body().SetVelocity({-3, 0});
    RunFrames(1);
  }
  EXPECT_GT(link.moved.size(), atRest) << "moving again is announced again";
  EXPECT_FALSE(link.moved.back().reliable);
}

TEST_F(MovableObjectTest, FollowsThePeerAndStaysSilentUntilTwoSecondsWithoutPeerPositions) {
  for (int i = 1; i <= 30; ++i) {
    // The positions run from 2.55 to 2.5 + 0.05 * 30 = 4.0.
    Movable().PeerUpdate({"M20", {2.5f + 0.05f * static_cast<float>(i), 0.5f, 0}});
    RunFrames(1);
  }
  RunFrames(1);
  EXPECT_NEAR(box->transform().Position().x, 4.0f, 0.02f);
  EXPECT_TRUE(link.moved.empty()) << "a steady stream of peer positions keeps it silent";

  // Its own moves are not announced until 2 s of frames have passed without a peer position.
  for (int i = 0; i < 90; ++i) {
    Body().SetVelocity({3, 0});
    RunFrames(1);
  }
  // 92 frames have run since the last peer position, just short of the 2 s; the next 20 go past
  // it.
  EXPECT_TRUE(link.moved.empty());
  for (int i = 0; i < 20; ++i) {
    Body().SetVelocity({3, 0});
    RunFrames(1);
  }
  EXPECT_FALSE(link.moved.empty());
}

TEST_F(MovableObjectTest, SaysNothingWithoutAConnection) {
  // The link stays attached, so silence here comes from the flag alone.
  MultiplayerHandler::instance(world)->isConnected = false;
  Body().SetVelocity({3, 0});
  RunFrames(20);
  EXPECT_TRUE(link.moved.empty());
}

}  // namespace
