/*
 * Steps the movement controller frame by frame and compares the speed it gives its body with the
 * gain expected of one step. Input arrives by direct calls, through Meko_gameEvents or from a
 * scripted keyboard and gamepad. Make() builds a body with nothing to stand on, so the tests write
 * isGrounded and canJump themselves where a case needs them. JumpStep() turns a force factor into
 * a speed, which keeps the checks independent of the frame length. The slope test at the end uses
 * the shipped character and blocks instead, on a fixture that leaves gravity as it is.
 */
#include "gameplay/player_movement_controller.h"

#include <memory>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/meko_game_events.h"
#include "tests/gameplay/character/character_course.h"

namespace {

// A bare controller on a body in a world without gravity, so every change of speed is the controller's.
class BareController : public CharacterCourse {
 protected:
  // JumpStep() multiplies this by 10 and by the frame time: a factor of 3 gives 3 * 2 * 10 = 60,
  // so 60 * kFrame of speed in one step.
  static constexpr float kJumpSpeed = 2;
  static constexpr float kRunSpeed = 10;

  BareController() { world.GetSystem<engine::Physics2D>().SetGravity({0, 0}); }

  engine::WorldObject& Make(bool replica = false) {
    engine::WorldObject& o = world.CreateObject("Bare");
    o.SetActive(false);  // configured before it is enabled, as a template's copy is
    o.AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
    o.AddComponent<engine::BoxCollider2D>();
    auto& c = o.AddComponent<PlayerMovementController>();
    // Has to be set before SetActive(true), since a replica must not start listening to the
    // buttons when it is enabled.
    c.isMultiplayerPeer = replica;
    c.runSpeed = kRunSpeed;
    c.jumpSpeed = kJumpSpeed;
    c.maxRunSpeed = 5;
    // Far above what the jumps here reach, so that the cap does not cut the gains being measured.
    c.maxJumpSpeed = 90;
    o.SetActive(true);
    return o;
  }
  /// Speed the jump force of factor `factor` adds in one step, on a body of 1 kg.
  static float JumpStep(float factor) { return factor * kJumpSpeed * 10 * static_cast<float>(kFrame); }
};

// Follows one held jump to its end: factor 3 at take-off, at least 1 on the way up, 1 in the step
// that finds the height used up, then nothing.
TEST_F(BareController, JumpForceStartsAtThreeAndEndsFiveAboveTakeOff) {
  engine::WorldObject& o = Make();
  PlayerMovementController& c = Controller(o);
  const float takeOff = Y(o);
  c.JumpInputActive();
  RunFrames(1);
  EXPECT_NEAR(Body(o).Velocity().y, JumpStep(3), 1e-4f) << "clamp((5 + 1) * 0.5, 1, 100) = 3";
  // No floor exists here to leave, so the test itself marks the body as airborne.
  c.isGrounded = false;

  float before = Body(o).Velocity().y;
  int steps = 0;
  // The limit of 100 steps keeps a jump that does not end from hanging the test; canJump is then
  // still set and the assertion after the loop fails.
  while (c.canJump && steps++ < 100) {
    // Taken before the step because the limit is judged by where a step starts: the step that
    // clears canJump began at or above maxJumpHeight and still gets its push.
    const float heightBefore = Y(o) - takeOff;
    RunFrames(1);
    const float gained = Body(o).Velocity().y - before;
    before = Body(o).Velocity().y;
    if (c.canJump) {
      EXPECT_LT(heightBefore, c.maxJumpHeight);
      EXPECT_GE(gained, JumpStep(1) - 1e-4f) << "never below the floor of the force";
    } else {
      EXPECT_GE(heightBefore, c.maxJumpHeight);
      EXPECT_NEAR(gained, JumpStep(1), 1e-4f) << "the step that reaches the limit keeps its input";
    }
  }
  ASSERT_FALSE(c.canJump);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Body(o).Velocity().y, before) << "no jump force after the limit";
  c.JumpInputStop();
  c.JumpInputActive();
  RunFrames(1);
  EXPECT_FLOAT_EQ(Body(o).Velocity().y, before) << "pressing again in the air does not restart a spent jump";
}

TEST_F(BareController, ReleasingTheJumpEndsItAndPressingAgainResumesIt) {
  engine::WorldObject& o = Make();
  PlayerMovementController& c = Controller(o);
  c.JumpInputActive();
  RunFrames(1);
  c.isGrounded = false;
  // One step has already run, so the jump is held for kLeastJumpSteps in total and the release
  // takes effect at once. After a shorter hold the remaining least steps would go on adding speed
  // past `released`.
  RunFrames(PlayerMovementController::kLeastJumpSteps - 1);  // held past a tap's least steps
  c.JumpInputStop();
  const float released = Body(o).Velocity().y;
  RunFrames(2);
  EXPECT_FLOAT_EQ(Body(o).Velocity().y, released);
  c.JumpInputActive();
  RunFrames(1);
  EXPECT_GT(Body(o).Velocity().y, released + JumpStep(1) - 1e-4f) << "resumed from the same take-off point";
}

// Measured from the old take-off at 0, a start at -20 would leave 25 units to climb and give a
// factor of (25 + 1) * 0.5 = 13. Measured from the new ground it is 3 again.
TEST_F(BareController, AJumpTakenUpInTheAirIsMeasuredFromWhereTheCharacterLastStood) {
  engine::WorldObject& o = Make();
  PlayerMovementController& c = Controller(o);
  c.JumpInputActive();
  RunFrames(1);  // a take-off at 0
  c.JumpInputStop();
  RunFrames(PlayerMovementController::kLeastJumpSteps);  // the least steps of a tapped jump run out
  // Clears the speed of the first jump, so that the final check sees the gain of a single step.
  Body(o).SetVelocity({0, 0});
  o.transform().SetPosition({0, -20, 0});  // walked far down, still on the ground
  // This step must run while isGrounded is still set: it lets the controller take the new height
  // as the place where the character last stood.
  RunFrames(1);
  c.isGrounded = false;  // then off a ledge
  c.JumpInputActive();
  RunFrames(1);
  EXPECT_NEAR(Body(o).Velocity().y, JumpStep(3), 1e-3f) << "not a jump of 25 units from the old take-off";
}

TEST_F(BareController, ReleasingTheRunStopsTheCharacterInTheSameStep) {
  const struct {
    const char* name;
    void (PlayerMovementController::*press)();
    void (PlayerMovementController::*release)();
  } cases[] = {
      {"left", &PlayerMovementController::LeftInputActive, &PlayerMovementController::LeftInputStop},
      {"right", &PlayerMovementController::RightInputActive, &PlayerMovementController::RightInputStop},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    engine::WorldObject& o = Make();
    PlayerMovementController& c = Controller(o);
    (c.*k.press)();
    RunFrames(10);
    EXPECT_NE(Body(o).Velocity().x, 0);
    // JumpStep(0) is 0, so the bound is maxRunSpeed plus one step of running, 5 + 10 * kFrame: the
    // speed may pass the limit by no more than the last step added.
    EXPECT_LE(std::fabs(Body(o).Velocity().x), c.maxRunSpeed + JumpStep(0) + kRunSpeed * kFrame + 1e-4f);
    (c.*k.release)();
    RunFrames(1);
    EXPECT_EQ(Body(o).Velocity().x, 0);
    // The next case creates its body at the same spot, where the two boxes would overlap.
    world.DestroyImmediate(o);
  }
}

TEST_F(BareController, AHeldTouchButtonWinsOverTheKeyboardAxis) {
  auto& input = world.GetSystem<engine::InputSystem>();
  auto script = std::make_unique<engine::ScriptedInput>();
  // D stays down for all 45 frames of the test, so the axis keeps asking for the right while the
  // button asks for the left.
  script->HoldKey(0, 100, engine::KeyCode::D);
  input.SetSource(std::move(script));
  engine::WorldObject& o = Make();
  PlayerMovementController& c = Controller(o);
  RunFrames(5);
  EXPECT_GT(c.runInputVal, 0) << "the axis alone runs right";
  Meko_gameEvents::Of(world).EventInputLeft();
  // Long enough to use up the speed gained to the right and turn it round.
  RunFrames(40);
  EXPECT_EQ(c.runInputVal, -1);
  EXPECT_LT(Body(o).Velocity().x, 0);
}

TEST_F(BareController, SpaceAndTheGamepadsSouthButtonDriveTheJumpLikeTheTouchButton) {
  const struct {
    const char* name;
    engine::InputEvent press, release;
  } cases[] = {
      {"Space", engine::InputEvent::KeyDown(engine::KeyCode::Space),
       engine::InputEvent::KeyUp(engine::KeyCode::Space)},
      {"south button", engine::InputEvent::GamepadDown(engine::GamepadButton::South),
       engine::InputEvent::GamepadUp(engine::GamepadButton::South)},
  };
  auto& input = world.GetSystem<engine::InputSystem>();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto script = std::make_unique<engine::ScriptedInput>();
    script->At(0, k.press).At(2, k.release);
    input.SetSource(std::move(script));
    engine::WorldObject& o = Make();
    RunFrames(1);
    EXPECT_NEAR(Body(o).Velocity().y, JumpStep(3), 1e-4f);
    world.DestroyImmediate(o);
    // Plays the script on to its release at 2, with no character left to react, so that the next
    // case starts with the button up.
    RunFrames(2);
  }
}

TEST_F(BareController, AnimatorFollowsTheVerticalSpeedAndTheRunInput) {
  const struct {
    float verticalSpeed;
    bool jumping;
    bool falling;
  } cases[] = {{2, true, false}, {0, false, false}, {-2, false, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.verticalSpeed);
    engine::WorldObject& o = Make();
    // The animator sits on a child added after the controller was enabled, so the controller has
    // to look below its own object, and later than that moment.
    engine::WorldObject& body = world.CreateObject("Body", &o);
    auto& animator = body.AddComponent<engine::Animator>();
    // Jumping and Falling start as true so that the case at speed 0 shows both being cleared;
    // Running starts as false and must be set.
    animator.parameters = {{"Running", false}, {"Jumping", true}, {"Falling", true}, {"Grounded", false}};
    PlayerMovementController& c = Controller(o);
    c.isGrounded = false;
    // With the jump spent and no gravity, the vertical speed stays at the value the case sets.
    c.canJump = false;
    c.RightInputActive();
    Body(o).SetVelocity({0, k.verticalSpeed});
    RunFrames(1);
    EXPECT_EQ(animator.GetBool("Jumping"), k.jumping);
    EXPECT_EQ(animator.GetBool("Falling"), k.falling);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    EXPECT_TRUE(animator.GetBool("Running"));
    world.DestroyImmediate(o);
  }
}

TEST_F(BareController, SpritesFaceTheRunAndKeepTheirFacingWhenTheInputIsReleased) {
  engine::WorldObject& o = Make();
  auto& sprite = world.CreateObject("Body", &o).AddComponent<engine::SpriteRenderer>();
  PlayerMovementController& c = Controller(o);
  c.LeftInputActive();
  RunFrames(3);
  EXPECT_TRUE(sprite.flipX);
  c.LeftInputStop();
  RunFrames(3);
  EXPECT_TRUE(sprite.flipX) << "no input: the facing stays";
  c.RightInputActive();
  RunFrames(3);
  EXPECT_FALSE(sprite.flipX);
}

TEST_F(BareController, AReplicaOrACharacterWithoutControlAppliesNothing) {
  const struct {
    const char* name;
    bool replica;
    bool dead;
  } cases[] = {{"replica", true, false}, {"dead", false, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    engine::WorldObject& o = Make(k.replica);
    if (k.dead) o.AddComponent<kit::PlatformerCharacter>();
    // Gives the added character component a frame to start before it is killed.
    RunFrames(1);
    if (k.dead) ComponentOf<kit::PlatformerCharacter>(o).Kill();
    PlayerMovementController& c = Controller(o);
    Meko_gameEvents::Of(world).EventInputRight();
    Meko_gameEvents::Of(world).EventInputJump();
    // Checked before the direct calls below, which reach the controller without the events; the
    // dead character still records the button, it just does not act on it.
    EXPECT_EQ(c.isRunRight, !k.replica) << "a replica does not listen to the buttons";
    c.RightInputActive();
    c.JumpInputActive();
    // With both inputs on, an unchanged (3, 4) shows that neither run nor jump was applied. The
    // speed is still measured: sqrt(9 + 16) = 5.
    Body(o).SetVelocity({3, 4});
    RunFrames(3);
    EXPECT_EQ(Body(o).Velocity(), engine::Vec2(3, 4));
    EXPECT_FLOAT_EQ(c.velocityMagn, 5);
    // Lets go of the buttons pressed above, so that the next case does not begin with them held.
    Meko_gameEvents::Of(world).EventInputStopRight();
    Meko_gameEvents::Of(world).EventInputStopJump();
    world.DestroyImmediate(o);
  }
}

class ControllerOnSlope : public CharacterCourse {};

TEST_F(ControllerOnSlope, RunningAgainstASlopePushesAlongItUntilTheInputIsReleased) {
  Floor(-6, 6, -1);
  Block("Blocks/SlopeUpRight", 0, 0);
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(-0.65f, -0.5f);
  PlayerMovementController& c = Controller(pyrok);
  c.RightInputActive();
  RunFrames(1);
  // A slope of 45 degrees gives a direction of length 1 with equal parts, sqrt(0.5) = 0.707 each.
  EXPECT_NEAR(c.slopeAddonVec.x, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(c.slopeAddonVec.y, std::sqrt(0.5f), 1e-3f);
  c.RightInputStop();
  RunFrames(1);
  EXPECT_EQ(c.slopeAddonVec, engine::Vec2(0, 0));
}

}  // namespace
