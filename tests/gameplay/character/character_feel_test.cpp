// The feel of the shipped characters, measured on a headless course: the figures TUNING.md gives.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/drawn_poses.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class CharacterFeel : public CharacterCourse {};

struct JumpFigures {
  double riseSeconds = 0;  // take-off to the top
  double fallSeconds = 0;  // top back to the floor
  float apex = 0;          // height of the top above the standing height
};

TEST_F(CharacterFeel, FullJump) {
  Floor(-5, 5, -1);
  engine::WorldObject& pyrok = StandingPyrok(0, -0.5f);
  const float standing = Y(pyrok);
  PlayerMovementController& c = Controller(pyrok);
  c.JumpInputActive();
  JumpFigures f;
  int frame = 0;
  bool rising = true;
  for (; frame < 200; ++frame) {
    RunFrames(1);
    const float h = Y(pyrok) - standing;
    if (rising && Body(pyrok).Velocity().y <= 0 && h > 0.5f) {
      rising = false;
      f.riseSeconds = (frame + 1) * kFrame;
      f.apex = h;
    }
    if (!rising && h <= 0.01f) {
      f.fallSeconds = (frame + 1) * kFrame - f.riseSeconds;
      break;
    }
  }
  std::cout << "rise " << f.riseSeconds << " s, apex " << f.apex << ", fall " << f.fallSeconds << " s\n";
  EXPECT_GE(f.riseSeconds, 0.35);
  EXPECT_LE(f.riseSeconds, 0.5);
  EXPECT_LE(f.fallSeconds, f.riseSeconds);
}

// A press of the jump key of a frame or two at 60 Hz hops at least a cell and a half, a longer one
// jumps higher, and holding gives the full jump; whichever frame of the display's cycle against the
// physics steps it comes in (a one-frame press can fall between two steps).
TEST_F(CharacterFeel, ATapHopsAndAHoldJumpsFull) {
  constexpr int kHeld = 60;
  const struct {
    int frames;
    float least, most;
  } cases[] = {{1, 1.5f, 2.5f}, {2, 1.5f, 2.5f}, {5, 1.5f, 2.5f}, {15, 3.5f, 5.0f}, {kHeld, 5.0f, 6.0f}};
  Floor(-5, 5, -1);
  auto& input = world.GetSystem<engine::InputSystem>();
  for (const auto& k : cases) {
    float lowest = 1e9f, highest = 0;
    for (int phase = 0; phase < 6; ++phase) {
      SCOPED_TRACE(testing::Message() << k.frames << " frames held, after " << phase);
      engine::WorldObject& pyrok = StandingPyrok(0, -0.5f);
      const float standing = Y(pyrok);
      for (int i = 0; i < phase; ++i) world.RunFrame(1.0 / 60);
      auto script = std::make_unique<engine::ScriptedInput>();
      script->HoldKey(0, k.frames, engine::KeyCode::Space);
      input.SetSource(std::move(script));
      float top = 0;
      for (int i = 0; i < 70; ++i) {
        world.RunFrame(1.0 / 60);
        top = std::max(top, Y(pyrok) - standing);
      }
      lowest = std::min(lowest, top);
      highest = std::max(highest, top);
      world.DestroyImmediate(pyrok);
    }
    std::cout << "jump key held " << k.frames << " frames at 60 Hz: tops out " << lowest << " to " << highest
              << " above the floor\n";
    EXPECT_GE(lowest, k.least) << k.frames << " frames";
    EXPECT_LE(highest, k.most) << k.frames << " frames";
  }
}

// The two forgivenesses: a jump pressed a little before landing takes off on landing, and one pressed a
// little after running off a ledge takes off as from the ledge; pressed later, neither happens.
TEST_F(CharacterFeel, AJumpPressedJustBeforeLandingOrJustAfterALedgeIsTaken) {
  Floor(-8, 30, -1);
  Floor(-8, 0, 4);  // a shelf whose right edge is x = 0.5, its top y = 4.5
  RunFrames(1);
  constexpr float kShelf = 4.5f + kFeetBelowOrigin, kFloor = -0.5f + kFeetBelowOrigin;
  // A full jump from the floor, and a tap of two frames pressed `early` frames before the frame it lands in.
  auto hopAfterLanding = [&](int early) {
    auto landingFrame = [&](int pressAt) {
      engine::WorldObject& pyrok = StandingPyrok(10, -0.5f);
      PlayerMovementController& c = Controller(pyrok);
      c.JumpInputActive();
      int landed = -1;
      float top = 0;
      for (int i = 0; i < 120; ++i) {
        if (i == 30) c.JumpInputStop();  // past the top of the full jump
        if (i == pressAt) c.JumpInputActive();
        if (i == pressAt + 2) c.JumpInputStop();
        world.RunFrame(1.0 / 60);
        if (i > 10 && landed < 0 && Y(pyrok) < kFloor + 0.01f) landed = i;
        if (landed >= 0) top = std::max(top, Y(pyrok) - kFloor);
      }
      world.DestroyImmediate(pyrok);
      return std::pair{landed, top};
    };
    const int landed = landingFrame(-10).first;
    return landingFrame(landed - early).second;
  };
  // Running off the shelf and pressing (and holding) the jump `late` frames after the feet left it.
  auto jumpOffTheShelf = [&](int late) {
    engine::WorldObject& pyrok = StandingPyrok(-1, 4.5f);
    PlayerMovementController& c = Controller(pyrok);
    c.RightInputActive();
    int left = -1;
    float top = -1e9f;
    for (int i = 0; i < 90; ++i) {
      world.RunFrame(1.0 / 60);
      if (left < 0 && !c.isGrounded && X(pyrok) > 0.5f) left = i;
      if (left >= 0 && i == left + late) c.JumpInputActive();
      if (Y(pyrok) < kFloor + 0.01f) break;  // down on the floor: a jump from there is no jump off the shelf
      if (left >= 0) top = std::max(top, Y(pyrok) - kShelf);
    }
    world.DestroyImmediate(pyrok);
    return top;
  };
  for (const int early : {1, 3, 6}) {
    const float top = hopAfterLanding(early);
    std::cout << "pressed " << early << " frames before landing: hops " << top << "\n";
    EXPECT_GE(top, 1.5f) << "pressed " << early << " frames before landing";
  }
  EXPECT_LT(hopAfterLanding(12), 0.2f) << "pressed 0.2 s before landing";
  for (const int late : {0, 3, 6}) {
    const float top = jumpOffTheShelf(late);
    std::cout << "pressed " << late << " frames after leaving the shelf: tops out " << top << " above it\n";
    EXPECT_GE(top, 4.5f) << "pressed " << late << " frames after leaving the shelf";
    EXPECT_LE(top, 6.0f);
  }
  EXPECT_LT(jumpOffTheShelf(10), 0) << "pressed 0.17 s after leaving the shelf";
}

TEST_F(CharacterFeel, RunReachesTopSpeedAtOnceAndStopsAtOnceWhateverDrivesIt) {
  enum class Drive { TouchButton, Keyboard, GamepadStick };
  const struct {
    const char* name;
    Drive drive;
  } cases[] = {
      {"touch button", Drive::TouchButton}, {"keyboard", Drive::Keyboard}, {"stick", Drive::GamepadStick}};
  Floor(-5, 45, -1);
  auto& input = world.GetSystem<engine::InputSystem>();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    engine::WorldObject& pyrok = StandingPyrok(-2, -0.5f);
    PlayerMovementController& c = Controller(pyrok);
    constexpr int kReleaseFrame = 220;
    auto script = std::make_unique<engine::ScriptedInput>();
    if (k.drive == Drive::Keyboard) script->HoldKey(0, kReleaseFrame, engine::KeyCode::D);
    if (k.drive == Drive::GamepadStick)
      script->At(0, engine::InputEvent::GamepadAxisMove(engine::GamepadAxis::LeftX, 1))
          .At(kReleaseFrame, engine::InputEvent::GamepadAxisMove(engine::GamepadAxis::LeftX, 0));
    input.SetSource(std::move(script));
    if (k.drive == Drive::TouchButton) c.RightInputActive();
    double topSpeedAt = -1, crossedAt = -1;
    const float start = X(pyrok);
    for (int frame = 0; frame < kReleaseFrame; ++frame) {
      if (k.drive == Drive::TouchButton && frame == kReleaseFrame - 1) c.RightInputStop();
      RunFrames(1);
      const double t = (frame + 1) * kFrame;
      if (topSpeedAt < 0 && Body(pyrok).Velocity().x >= 0.95f * c.maxRunSpeed) topSpeedAt = t;
      if (crossedAt < 0 && X(pyrok) - start >= 25) crossedAt = t;
    }
    RunFrames(1);
    const float released = X(pyrok);
    RunFrames(5);
    std::cout << k.name << ": top speed after " << topSpeedAt << " s, 25 cells in " << crossedAt
              << " s, coasts " << X(pyrok) - released << " after the release\n";
    EXPECT_GT(topSpeedAt, 0);
    EXPECT_LE(topSpeedAt, 0.1);
    EXPECT_GE(crossedAt, 3.0);
    EXPECT_LE(crossedAt, 4.0);
    EXPECT_EQ(Body(pyrok).Velocity().x, 0);
    EXPECT_NEAR(X(pyrok), released, 1e-3f);
    world.Destroy(pyrok);
  }
}

// At top speed on a 60 Hz display, what is drawn of a running character moves on every frame: the
// physics steps 50 times a second, and drawn where each step left it the character stood still on every
// sixth frame. (The steps themselves alternate between 0.115 and 0.167 cells at top speed, as the cap
// and the run force take turns, so the frames are not all alike.)
TEST_F(CharacterFeel, ARunningCharacterIsDrawnMovingOnEveryFrame) {
  Floor(-5, 45, -1);
  engine::WorldObject& pyrok = StandingPyrok(-2, -0.5f);
  Controller(pyrok).RightInputActive();
  for (int i = 0; i < 30; ++i) world.RunFrame(1.0 / 60);
  float least = 1e9f, most = 0, last = engine::DrawnPosition(world, pyrok.transform()).x;
  for (int i = 0; i < 120; ++i) {
    world.RunFrame(1.0 / 60);
    const float drawn = engine::DrawnPosition(world, pyrok.transform()).x;
    least = std::min(least, drawn - last);
    most = std::max(most, drawn - last);
    last = drawn;
  }
  std::cout << "drawn at 60 Hz, per frame: " << least << " to " << most << " cells\n";
  EXPECT_GT(least, 0.5f * Controller(pyrok).maxRunSpeed / 60);
}

// Coming down just past the edge of a ledge, the side box reaches over the corner before the feet
// circle does. It must not come to rest there: hanging by that lip the feet touch nothing, so the
// character can neither jump nor climb until the player presses away.
TEST_F(CharacterFeel, NeverHangsOnTheCornerOfALedge) {
  Floor(-8, 8, -1);
  Wall(1, 0, 1);  // the ledge's left face is x = 0.5, its top y = 1.5
  Wall(2, 0, 1);
  constexpr float kFace = 0.5f, kTop = 1.5f, kFloorStanding = -0.5f + kFeetBelowOrigin;
  RunFrames(1);
  for (const bool pressRight : {false, true}) {
    for (const float reach : {0.005f, 0.015f, 0.025f, 0.035f}) {  // how far the body's side is past the face
      SCOPED_TRACE(testing::Message() << "reach " << reach << (pressRight ? ", pressing right" : ""));
      engine::WorldObject& pyrok = Spawn("Characters/Pyrok", {kFace - 0.33f + reach, kTop + 0.05f, 0});
      PlayerMovementController& c = Controller(pyrok);
      if (pressRight) c.RightInputActive();
      RunFrames(60);
      const bool onTheLedge = std::abs(Y(pyrok) - (kTop + kFeetBelowOrigin)) < 0.05f;
      const bool onTheFloor = std::abs(Y(pyrok) - kFloorStanding) < 0.05f;
      EXPECT_TRUE(onTheLedge || onTheFloor) << "resting at " << X(pyrok) << ", " << Y(pyrok);
      EXPECT_TRUE(c.isGrounded);
      world.DestroyImmediate(pyrok);
    }
  }
}

// Walking off a ledge's edge and letting go at any moment, then pressing back towards the ledge at once
// or after a pause, the character ends up on the ledge or on the floor below. It never rests on the
// corner with its feet below the top, held there by the grip of its feet against the press.
TEST_F(CharacterFeel, LettingGoAtALedgesEdgeNeverLeavesItHangingOnTheCorner) {
  Floor(-8, 8, -1);
  Floor(-3, 8, 2);  // a shelf whose left edge is x = -3.5, its top y = 2.5
  RunFrames(1);
  constexpr float kOnTheShelf = 2.5f + kFeetBelowOrigin, kOnTheFloor = -0.5f + kFeetBelowOrigin;
  constexpr int kWalk = 8;  // frames, about a cell: where the walk starts sweeps every place of letting go
  for (const int pause : {0, 30}) {
    for (float start = -2.6f; start > -2.9f; start -= 0.01f) {
      SCOPED_TRACE(testing::Message() << "walked left from " << start << ", pressed back after " << pause);
      engine::WorldObject& pyrok = StandingPyrok(start, 2.5f);
      PlayerMovementController& c = Controller(pyrok);
      c.LeftInputActive();
      for (int i = 0; i < kWalk; ++i) world.RunFrame(1.0 / 60);
      c.LeftInputStop();
      for (int i = 0; i < pause; ++i) world.RunFrame(1.0 / 60);
      const engine::Vec2 letGo{X(pyrok), Y(pyrok)};
      c.RightInputActive();
      for (int i = 0; i < 40; ++i) world.RunFrame(1.0 / 60);
      c.RightInputStop();
      const bool onShelf = std::abs(Y(pyrok) - kOnTheShelf) < 0.05f,
                 onFloor = std::abs(Y(pyrok) - kOnTheFloor) < 0.05f;
      EXPECT_TRUE(onShelf || onFloor)
          << "let go at " << letGo.x << ", " << letGo.y << ", then at " << X(pyrok) << ", " << Y(pyrok);
      EXPECT_GT(X(pyrok), letGo.x + 1) << "pressing right moved it on";
      world.DestroyImmediate(pyrok);
    }
  }
}

// A step a few hundredths high (a door or lift not quite down) is walked over, not a wall.
TEST_F(CharacterFeel, WalksOverALowStep) {
  Floor(-8, 12, -1);
  for (const float step : {0.04f, 0.1f, 0.15f}) {
    SCOPED_TRACE(testing::Message() << "a step " << step << " high");
    engine::WorldObject& lip = Block("Blocks/StoneBlock", 2, -1 + step);
    RunFrames(1);
    engine::WorldObject& pyrok = StandingPyrok(-3, -0.5f);
    Controller(pyrok).RightInputActive();
    for (int i = 0; i < 90; ++i) world.RunFrame(1.0 / 60);
    EXPECT_GT(X(pyrok), 4) << "held at " << X(pyrok) << ", " << Y(pyrok);
    world.DestroyImmediate(pyrok);
    world.DestroyImmediate(lip);
  }
}

// Running through its own pool, a character climbs out at the far side: a pool one cell wide leaves no
// room for the run-up of a hop, and it ran into the far side until the player thought of jumping.
TEST_F(CharacterFeel, RunsOutOfItsOwnPoolAtTheFarSide) {
  const struct {
    const char* pool;
    int cells;
  } pools[] = {{"Fluids/FirePool1", 1}, {"Fluids/FirePool2", 2}, {"Fluids/FirePool3", 3}};
  for (const auto& p : pools) {
    for (const float direction : {1.0f, -1.0f}) {
      SCOPED_TRACE(testing::Message() << p.pool << (direction > 0 ? ", running right" : ", running left"));
      std::vector<engine::WorldObject*> course;
      for (int x = -12; x <= 12; ++x) {
        course.push_back(&Block("Blocks/StoneBlock", static_cast<float>(x), -2));
        if (x < 0 || x >= p.cells) course.push_back(&Block("Blocks/StoneBlock", static_cast<float>(x), -1));
      }
      // Pools are placed by their centre: a pool of two cells stands on the line between them.
      course.push_back(&Block(p.pool, 0.5f * static_cast<float>(p.cells - 1), -1));
      RunFrames(1);
      const float startX = direction > 0 ? -3.0f : static_cast<float>(p.cells) + 2;
      engine::WorldObject& pyrok = StandingPyrok(startX, -0.5f);
      PlayerMovementController& c = Controller(pyrok);
      direction > 0 ? c.RightInputActive() : c.LeftInputActive();
      RunFrames(60);
      const float farSide = direction > 0 ? static_cast<float>(p.cells) + 1.5f : -2.5f;
      EXPECT_GT(direction * (X(pyrok) - farSide), 0) << "held at " << X(pyrok) << ", " << Y(pyrok);
      EXPECT_NEAR(Y(pyrok), -0.5f + kFeetBelowOrigin, 0.05f) << "on the floor";
      world.DestroyImmediate(pyrok);
      for (engine::WorldObject* o : course) world.DestroyImmediate(*o);
    }
  }
}

// A jump held under a low ceiling ends when the head meets it: a jump force that went on pushing pinned
// the character to the ceiling and carried it at a run over another's pool three cells wide.
TEST_F(CharacterFeel, AJumpHeldUnderALowCeilingEndsAtTheCeiling) {
  Floor(-8, 40, -1);
  Floor(-8, 40, 2);  // the ceiling's underside at 1.5: two cells of room, 0.7 over the character's head
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(0, -0.5f);
  PlayerMovementController& c = Controller(pyrok);
  c.RightInputActive();
  c.JumpInputActive();
  // Held on and running, it hops into the ceiling and drops back, again and again; a hop spans no
  // more than the three cells it takes to fall into a pool.
  float lastOnFloor = X(pyrok), widestSpan = 0;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    if (Y(pyrok) < -0.5f + kFeetBelowOrigin + 0.05f) lastOnFloor = X(pyrok);
    widestSpan = std::max(widestSpan, X(pyrok) - lastOnFloor);
  }
  EXPECT_GT(X(pyrok), 8) << "ran on";
  EXPECT_LT(widestSpan, 3) << "carried along the ceiling";
}

// A box is pushed at a brisk walk and, pushed off a ledge, drops as heavily as the characters do: a
// box floating down at a fraction of their weight sails over gaps it should fall into.
TEST_F(CharacterFeel, PushesABoxBrisklyAndTheBoxDropsLikeTheCharacters) {
  Floor(-6, 4, 3);  // a ledge four cells above the floor, its top y = 3.5
  Floor(-6, 14, -1);
  engine::WorldObject& pyrok = StandingPyrok(-4, 3.5f);
  engine::WorldObject& box = Block("Movables/Box", -2.5f, 4.0f);
  RunFrames(10);
  Controller(pyrok).RightInputActive();
  float boxAtOneSecond = 0;
  double landedAt = -1, leftTheLedgeAt = -1;
  for (int frame = 0; frame < 150 && landedAt < 0; ++frame) {
    RunFrames(1);
    const double t = (frame + 1) * kFrame;
    if (frame + 1 == 50) boxAtOneSecond = X(box);
    if (leftTheLedgeAt < 0 && Y(box) < 3.9f) leftTheLedgeAt = t;
    if (leftTheLedgeAt > 0 && Y(box) < 0.01f) landedAt = t;
  }
  std::cout << "box pushed " << boxAtOneSecond + 2.5f << " cells in 1 s, dropped four cells in "
            << landedAt - leftTheLedgeAt << " s\n";
  EXPECT_GE(boxAtOneSecond + 2.5f, 3.0f);
  EXPECT_GT(landedAt, 0);
  EXPECT_LE(landedAt - leftTheLedgeAt, 0.4);
}

// Pushed along a floor of separate blocks, from any starting place, a box never catches on the joins
// between them: it keeps pace with the character to the end of the floor.
TEST_F(CharacterFeel, APushedBoxSlidesOverTheJoinsOfTheFloor) {
  Floor(-6, 30, -1);
  for (float start = -3.5f; start < -2.5f; start += 0.1f) {
    SCOPED_TRACE(testing::Message() << "box from " << start);
    engine::WorldObject& pyrok = StandingPyrok(start - 1.5f, -0.5f);
    engine::WorldObject& box = Block("Movables/Box", start, 0.0f);
    RunFrames(10);
    Controller(pyrok).RightInputActive();
    for (int i = 0; i < 180; ++i) world.RunFrame(1.0 / 60);
    EXPECT_GT(X(box), start + 12) << "stopped at " << X(box) << " with the character at " << X(pyrok);
    world.DestroyImmediate(pyrok);
    world.DestroyImmediate(box);
  }
}

}  // namespace

namespace {

class CharacterOnSlopes : public CharacterCourse {
 protected:
  /// Rising to the right (+1) or to the left (-1), from the foot of the climb at `foot`.
  struct Side {
    const char* name;
    float sign;
    const char* slope;
    int foot;
  };
  static constexpr Side kSides[] = {{"up to the right", 1, "Blocks/SlopeUpRight", 0},
                                    {"up to the left", -1, "Blocks/SlopeUpLeft", 40}};

  // Flat floor, then a 45° climb of six cells (the surface is y = sign (x - foot)), then flat again
  // at 5.5.
  void BuildClimb(const Side& side) {
    Floor(side.foot - 14, side.foot + 14, -1);
    for (int i = 0; i <= 5; ++i) {
      const float x = static_cast<float>(side.foot) + side.sign * static_cast<float>(i);
      Block(side.slope, x, static_cast<float>(i));
      for (int j = 0; j < i; ++j) Block("Blocks/StoneBlock", x, static_cast<float>(j));
    }
    for (int i = 6; i <= 14; ++i) Wall(side.foot + static_cast<int>(side.sign) * i, 0, 5);
    RunFrames(1);
  }
  /// Height of the character's feet circle above the climb's surface (0 when it rests on it).
  /// How far the character is along the climb from its foot.
  static float Along(engine::WorldObject& o, const Side& side) {
    return side.sign * (X(o) - static_cast<float>(side.foot));
  }
  static float GapAboveClimb(engine::WorldObject& o, const Side& side) {
    return Y(o) - Along(o, side) - kFeetBelowOrigin * std::sqrt(2.0f);
  }
};

TEST_F(CharacterOnSlopes, StandsStillOnASlope) {
  for (const Side& side : kSides) {
    BuildClimb(side);
    for (const char* path : {"Characters/Pyrok", "Characters/PyrokPeer"}) {
      SCOPED_TRACE(testing::Message() << side.name << ", " << path);
      engine::WorldObject& pyrok =
          Spawn(path, {static_cast<float>(side.foot) + side.sign * 2.5f, 2.5f + 0.45f, 0});
      RunFrames(25);
      const engine::Vec3 settled = pyrok.transform().Position();
      RunFrames(100);
      const engine::Vec3 later = pyrok.transform().Position();
      std::cout << side.name << ", " << path << ": slid " << later.x - settled.x << ", "
                << later.y - settled.y << " in 2 s\n";
      EXPECT_NEAR(later.x, settled.x, 0.02f);
      EXPECT_NEAR(later.y, settled.y, 0.02f);
      world.DestroyImmediate(pyrok);
    }
  }
}

TEST_F(CharacterOnSlopes, WalksUpWithoutHopping) {
  for (const Side& side : kSides) {
    SCOPED_TRACE(side.name);
    BuildClimb(side);
    engine::WorldObject& pyrok = StandingPyrok(static_cast<float>(side.foot) - 4 * side.sign, -0.5f);
    PlayerMovementController& c = Controller(pyrok);
    side.sign > 0 ? c.RightInputActive() : c.LeftInputActive();
    float highestGap = 0;
    double reachedTopAt = -1;
    for (int frame = 0; frame < 250 && reachedTopAt < 0; ++frame) {
      RunFrames(1);
      const float along = Along(pyrok, side);
      if (along > 0.5f && along < 4.5f) highestGap = std::max(highestGap, GapAboveClimb(pyrok, side));
      if (along > 7) reachedTopAt = (frame + 1) * kFrame;
    }
    std::cout << side.name << ": highest gap over the slope " << highestGap << ", on top after "
              << reachedTopAt << " s\n";
    EXPECT_LT(highestGap, 0.1f);
    EXPECT_GT(reachedTopAt, 0);
    world.DestroyImmediate(pyrok);
  }
}

// Over the top of a slope and on along the flat, the run is the run on any floor: the slope's push,
// left on up there, lifted the character off the floor in little hops and drove it a third faster.
TEST_F(CharacterOnSlopes, RunsOnOverTheTopAsOnAnyFloor) {
  // Seconds to run the six cells from 7 to 13 along, and the lowest and highest it is there.
  struct Run {
    double seconds = -1;
    float lowest = 1e9f, highest = -1e9f;
  };
  auto runOver = [&](const Side& side, float floorY) {
    engine::WorldObject& pyrok = StandingPyrok(static_cast<float>(side.foot) - 4 * side.sign, floorY);
    PlayerMovementController& c = Controller(pyrok);
    side.sign > 0 ? c.RightInputActive() : c.LeftInputActive();
    Run r;
    int startedAt = -1;
    for (int frame = 0; frame < 300 && r.seconds < 0; ++frame) {
      RunFrames(1);
      const float along = Along(pyrok, side);
      if (along < 7) continue;
      if (startedAt < 0) startedAt = frame;
      r.lowest = std::min(r.lowest, Y(pyrok));
      r.highest = std::max(r.highest, Y(pyrok));
      if (along >= 13) r.seconds = (frame - startedAt) * kFrame;
    }
    world.DestroyImmediate(pyrok);
    return r;
  };
  for (const Side& side : kSides) {
    SCOPED_TRACE(side.name);
    BuildClimb(side);
    Floor(side.foot - 14, side.foot + 30, -30);  // a plain floor to compare with
    RunFrames(1);
    const Run top = runOver(side, 5.5f - 6);  // from the floor of the climb
    const Run plain = runOver(side, -29.5f);
    std::cout << side.name << ": six cells on the top in " << top.seconds << " s (" << plain.seconds
              << " s on a plain floor), heights " << top.lowest << " to " << top.highest << "\n";
    EXPECT_NEAR(top.seconds, plain.seconds, 0.03);
    EXPECT_LT(top.highest - top.lowest, 0.05f);
  }
}

// Up a slope and on into a wall with the run held: the slope's push stops at the wall instead of
// lifting the character up it.
TEST_F(CharacterOnSlopes, AWallAfterASlopeIsNotClimbedByTheSlopesPush) {
  Floor(-8, 12, -1);
  for (int i = 0; i <= 2; ++i) {
    Block("Blocks/SlopeUpRight", static_cast<float>(i), static_cast<float>(i));
    for (int j = 0; j < i; ++j) Block("Blocks/StoneBlock", static_cast<float>(i), static_cast<float>(j));
  }
  for (int x = 3; x <= 4; ++x) Wall(x, 0, 2);  // a top at y = 2.5 beyond the climb
  Wall(5, 0, 12);                              // and a wall past it
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(-3, -0.5f);
  Controller(pyrok).RightInputActive();
  float highest = -1e9f;
  for (int frame = 0; frame < 180; ++frame) {
    world.RunFrame(1.0 / 60);
    if (X(pyrok) > 3) highest = std::max(highest, Y(pyrok));
  }
  std::cout << "against the wall at " << X(pyrok) << ", highest " << highest << "\n";
  EXPECT_GT(X(pyrok), 3.5f) << "reached the wall";
  // Leaving the climb it is carried up a little (0.4); held against the wall it went up all ten cells.
  EXPECT_LT(highest, 2.5f + kFeetBelowOrigin + 0.6f) << "stayed on the top";
}

TEST_F(CharacterOnSlopes, SlidesDownAWallItPushesInto) {
  Floor(-8, 8, -1);
  Wall(2, 0, 10);
  // The same jump, once in the open and once pushing right into the wall: it must come down as soon.
  auto landingSeconds = [&](float x, bool pushRight) {
    engine::WorldObject& pyrok = StandingPyrok(x, -0.5f);
    const float standing = Y(pyrok);
    PlayerMovementController& c = Controller(pyrok);
    if (pushRight) c.RightInputActive();
    c.JumpInputActive();
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames(1);
      if (frame > 5 && Y(pyrok) - standing <= 0.01f) {
        world.Destroy(pyrok);
        return (frame + 1) * kFrame;
      }
    }
    return 1e9;
  };
  const double open = landingSeconds(-5, false);
  const double atWall = landingSeconds(0.5f, true);
  std::cout << "lands after " << open << " s in the open, " << atWall << " s against the wall\n";
  EXPECT_LE(atWall, open + 0.05);
}

}  // namespace
