/*
 * Checks the control states of a character (frozen, killed, spawned again) and the gravity applied
 * to its body. There is no floor in these tests, so a character that is not frozen keeps falling
 * and its height or speed shows whether it is being held.
 */
#include "gameplay/kit/platformer_character.h"

#include "gameplay/character_parameters.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class Character : public CharacterCourse {};

TEST_F(Character, FreezeStopsItWhereItIsAndSpawnBringsItBack) {
  engine::WorldObject& pyrok = Spawn("Characters/Pyrok", {0, 5, 0});
  auto& character = ComponentOf<kit::PlatformerCharacter>(pyrok);
  RunFrames(10);
  character.Freeze();
  const float frozenAt = Y(pyrok);
  RunFrames(10);
  EXPECT_EQ(Y(pyrok), frozenAt);
  EXPECT_FALSE(character.HasControl());
  character.UnFreeze();
  RunFrames(2);
  EXPECT_LT(Y(pyrok), frozenAt);

  character.Kill();
  EXPECT_FALSE(character.HasControl());
  Controller(pyrok).RightInputActive();
  RunFrames(5);
  // Only x is compared, as the run input would act on it; the vertical speed is left out.
  EXPECT_EQ(Body(pyrok).Velocity().x, 0) << "a dead character is not driven";

  character.SpawnAt({4, 8, 0});
  EXPECT_TRUE(character.HasControl());
  EXPECT_EQ(Body(pyrok).Velocity(), engine::Vec2(0, 0));
  RunFrames(1);
  EXPECT_NEAR(X(pyrok), 4, 0.2f);
  // One frame of falling from 8 may cost a little height, hence the margin.
  EXPECT_GT(Y(pyrok), 7.5f);
}

TEST_F(Character, BodyGravityFollowsTheParameterAndIsStrongerInTheFall) {
  engine::WorldObject& pyrok = Spawn("Characters/Pyrok", {0, 50, 0});
  auto& parameters = ComponentOf<CharacterParameters>(pyrok);
  const float expected[] = {-15, -30};
  // The parameter changes on a live character, so the second value passes only if gravity is read
  // again after the start.
  for (float gravity : expected) {
    SCOPED_TRACE(gravity);
    parameters.Gravity = gravity;
    Body(pyrok).SetVelocity({0, 2});
    RunFrames(1);  // rising: the plain pull
    // Taking off the starting speed leaves what one step added.
    const float rising = Body(pyrok).Velocity().y - 2;
    Body(pyrok).SetVelocity({0, -2});
    RunFrames(1);  // falling: the stronger pull
    const float falling = Body(pyrok).Velocity().y + 2;
    const float pull = gravity * parameters.gravityMultiplier * static_cast<float>(kFrame);
    EXPECT_NEAR(rising, pull, 1e-3f);
    EXPECT_NEAR(falling, pull * parameters.fallGravityFactor, 1e-3f);
  }
}

}  // namespace
