/*
 * Covers the peer variants of the characters in two situations. With no data they are plain
 * dynamic bodies that fall, stand and turn by speed. With data they are moved by FollowPeer, which
 * blends between two received positions and, once messages stop coming, carries on at the last
 * speed. The following tests set the received state by hand and pass explicit times, so results
 * don't depend on the world's clock.
 */
#include "engine/render/sprite_renderer.h"
#include "gameplay/peer_controller_multiplayer.h"
#include "gameplay/peer_movement_controller.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class IdleCharacter : public CharacterCourse {};

TEST_F(IdleCharacter, IsAnOrdinaryDynamicBodyThatFallsAndStands) {
  Floor(-3, 3, -1);
  RunFrames(1);
  for (const char* path : {"Characters/PyrokPeer", "Characters/VodrinPeer"}) {
    SCOPED_TRACE(path);
    engine::WorldObject& idle = Spawn(path, {0, 2, 0});
    RunFrames(1);
    EXPECT_EQ(Body(idle).BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(ComponentOf<PeerControllerMultiplayer>(idle)._hasControllerStarted);
    EXPECT_EQ(idle.GetComponent<PlayerMovementController>(), nullptr) << "no input moves it";
    EXPECT_LT(Body(idle).Velocity().y, 0) << "falls under gravity";
    RunFrames(60);
    // The floor row at -1 has its top at -0.5, and the origin rests kFeetBelowOrigin above that.
    EXPECT_NEAR(Y(idle), -0.5f + kFeetBelowOrigin, 0.03f) << "stands on the floor";
    EXPECT_NEAR(X(idle), 0, 1e-3f);
    // Clears the spot, since the next character is spawned at the same place.
    world.DestroyImmediate(idle);
  }
}

TEST_F(IdleCharacter, TurnsToFaceOnlyBeyondASmallSpeed) {
  engine::WorldObject& idle = Spawn("Characters/PyrokPeer", {0, 0, 0});
  RunFrames(1);
  auto& peer = ComponentOf<PeerMovementController>(idle);
  const struct {
    float speed;
    bool mirrored;
  } steps[] = {{-2, true}, {0.3f, true}, {0.4f, true}, {0.5f, false}, {-0.4f, false}, {-0.41f, true}};
  // The steps share one character, so each starts from the facing the last one left: 0.3 and 0.4
  // keep the mirroring set by -2, 0.5 clears it, -0.4 is still too slow to bring it back and -0.41
  // does.
  for (const auto& s : steps) {
    peer.FaceTravel(s.speed);
    for (const auto& sprite : peer.characterFlipableSpriteArr)
      EXPECT_EQ(sprite->flipX, s.mirrored) << s.speed;
  }
}

}  // namespace

namespace {

class PeerFollowing : public CharacterCourse {};

TEST_F(PeerFollowing, GlidesToTheLastPositionThenGuessesAhead) {
  engine::WorldObject& peer = Spawn("Characters/VodrinPeer", {0, 0, 0});
  RunFrames(1);
  auto& follow = ComponentOf<PeerControllerMultiplayer>(peer);
  follow._beforePos = {0, 0, 0};
  follow._destPos = {4, 2, 0};
  follow.lastDataTime = 10;
  follow._speed = {3, -3};
  // 0.08 s after the last data the peer is halfway, at (2, 1), so the whole glide takes 0.16 s and
  // the next call lands on the destination.
  follow.FollowPeer(10.08f, 0.02f);
  EXPECT_NEAR(X(peer), 2, 1e-4f);
  EXPECT_NEAR(Y(peer), 1, 1e-4f);
  follow.FollowPeer(10.16f, 0.02f);
  EXPECT_NEAR(X(peer), 4, 1e-4f);

  // No message for longer than one interpolation: on at the last speed, a rightward one slowing.
  follow.FollowPeer(10.2f, 0.02f);
  EXPECT_NEAR(X(peer), 4 + 3 * 0.02f, 1e-4f);
  EXPECT_NEAR(Y(peer), 2 - 3 * 0.02f, 1e-4f);
  EXPECT_NEAR(follow._speed.x, 2.95f, 1e-5f);
  EXPECT_EQ(follow._speed.y, -3) << "a falling guess keeps its speed";
  // The step above lost 0.05; at that rate 2.95 is used up in 59 calls. The speed must then rest
  // at exactly 0 and not turn negative.
  for (int frame = 0; frame < 60; ++frame) follow.FollowPeer(10.22f + frame * 0.02f, 0.02f);
  EXPECT_EQ(follow._speed.x, 0);
}

TEST_F(PeerFollowing, TiltsTheHeadWithTheMotion) {
  engine::WorldObject& peer = Spawn("Characters/PyrokPeer", {0, 0, 0});
  RunFrames(1);
  auto& follow = ComponentOf<PeerControllerMultiplayer>(peer);
  engine::WorldObject* head = nullptr;
  for (engine::WorldObject* child : peer.transform().Children())
    if (child->Name() == "Head") head = child;
  ASSERT_NE(head, nullptr);
  const struct {
    engine::Vec2 speed;
    float degrees;
  } cases[] = {{{1, 5}, 0}, {{2, 2}, 45}, {{-2, 2}, 45}, {{-3, -3}, 315}};
  // The tilt uses the size of the horizontal speed, so (2, 2) and (-2, 2) both give 45, and a
  // downward -45 reads back as 315. (1, 5) would be about 79 degrees by its slope, yet the head
  // stays level.
  for (const auto& c : cases) {
    follow.lastDataTime = 0;
    follow._speed = c.speed;
    // 0.05 s is still within the glide, so the speed under test is not changed by guessing ahead.
    follow.FollowPeer(0.05f, 0.02f);
    EXPECT_NEAR(head->transform().LocalEulerAngles().z, c.degrees, 1e-3f) << c.speed.x << "," << c.speed.y;
  }
}

}  // namespace
