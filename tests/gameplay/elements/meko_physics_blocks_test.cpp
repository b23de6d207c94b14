/*
 * Checks that physics blocks hang frozen until the level start event and fall afterwards, and that
 * a released block is pushed away by a character. Both fixtures raise the start event through the
 * world's game events and then run frames to let physics act. Only blocks that exist when the
 * event is raised react to it.
 */
#include "gameplay/meko_physics_blocks.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/meko_physic_block_movement_manager.h"
#include "tests/gameplay/elements/element_world.h"

namespace {

class PhysicsBlocksTest : public ElementWorld {};

TEST_F(PhysicsBlocksTest, HangsUntilTheLevelStartsThenFalls) {
  engine::WorldObject& block = Place("Physics Blocks/PhysicsBlock", {0.5f, 5.5f, 0});
  // Long enough for a simulated block to have fallen visibly, so an unchanged height means it is
  // frozen.
  RunFrames(50);
  EXPECT_FLOAT_EQ(block.transform().Position().y, 5.5f);
  EXPECT_FALSE(block.GetComponent<engine::Rigidbody2D>()->Simulated());

  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
  // Made after the event, so it has missed the release.
  engine::WorldObject& late = Place("Physics Blocks/PhysicsBlock", {4.5f, 5.5f, 0});
  RunFrames(25);
  EXPECT_LT(block.transform().Position().y, 4.5f);
  EXPECT_FLOAT_EQ(late.transform().Position().y, 5.5f) << "a block made after the start stays frozen";
}

TEST_F(PhysicsBlocksTest, ABlockWithoutBodyOrColliderSaysSoAndStaysFrozen) {
  engine::LogCapture log;
  engine::WorldObject& noBody = world.CreateObject("NoBody");
  noBody.AddComponent<engine::BoxCollider2D>();
  noBody.AddComponent<Meko_physicsBlocks>();
  // The component needs a frame to start before the event is raised.
  RunFrames(1);
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "!! No rgb found. Check! !"));
  // The collider stays off even after the start event, so a block without a body never becomes an
  // obstacle.
  EXPECT_FALSE(noBody.GetComponent<engine::BoxCollider2D>()->Enabled());
}

}  // namespace

namespace {

class PhysicBlockMovementTest : public ElementWorld {};

// A released physics block on a floor, and a character (a body tagged "Player") walking slowly into its
// left side. Walking alone would shove the block along at no more than the character's pace; the block's
// own push sends it off faster.
TEST_F(PhysicBlockMovementTest, ACharacterTouchingTheBlockPushesItAway) {
  Wall({0, -0.5f, 0}, {40, 1});
  engine::WorldObject& block = Place("Physics Blocks/PhysicsBlock", {0.5f, 0.5f, 0});
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
  engine::WorldObject& character = Body("Character", {-0.5f, 0.5f, 0}, "Player", {0.8f, 0.8f});
  auto& walker = *character.GetComponent<engine::Rigidbody2D>();
  // A kinematic body keeps its set velocity on contact, so the block cannot slow the walker down.
  walker.SetBodyType(engine::RigidbodyType2D::Kinematic);
  constexpr float kWalkSpeed = 0.3f;
  walker.SetVelocity({kWalkSpeed, 0});
  auto& manager = ComponentOf<Meko_PhysicBlockMovementManager>(block);
  bool pushed = false;
  float topSpeed = 0;
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    // Latched over the frames, because the push may have ended by the last one.
    pushed = pushed || manager.isPushing;
    topSpeed = std::max(topSpeed, block.GetComponent<engine::Rigidbody2D>()->Velocity().x);
  }
  EXPECT_TRUE(pushed);
  // 1.5 * 0.3 = 0.45, a speed that being shoved at walking pace would not explain.
  EXPECT_GT(topSpeed, 1.5f * kWalkSpeed);
}

}  // namespace
