// A moving block never traps a character: it pushes it where there is room and waits where there is
// none, the same for every door and platform.

#include <gtest/gtest.h>

#include <string>

#include "editor/obstruction2d.h"
#include "tests/gameplay/switches/switch_world.h"

namespace {

class MovingBlock : public SwitchWorld {
 protected:
  /// A shipped block as a level holds it, with its open-position marker.
  TriggerableBlockController& Place(const std::string& path, engine::Vec2 at, engine::Vec2 openAt) {
    engine::WorldObject& o = world.Instantiate(Template(path), {at.x, at.y, 0});
    std::string name = path;
    name[name.find('/')] = '_';
    o.SetName(name);
    if (auto* footprint = o.GetComponent<Tesk::Obstruction2D>()) {
      if (footprint->boxCollider) world.Destroy(*footprint->boxCollider);
      world.Destroy(*footprint);
    }
    At("Door_" + std::string(LinkKeyOf(name)) + "_Active", openAt);
    return ComponentOf<TriggerableBlockController>(o);
  }
  void Stone(float x, float y) { Box(At("Stone", {x, y}), {1, 1}, false); }
  engine::WorldObject& Pyrok(engine::Vec2 at) {
    return world.Instantiate(Template("Characters/Pyrok"), {at.x, at.y, 0});
  }
  static float Y(const engine::WorldObject& o) { return o.transform().Position().y; }
  static float X(const engine::WorldObject& o) { return o.transform().Position().x; }
};

// Pyrok stands on a door sunk flush with the floor, under a ledge three cells up; the door rises.
TEST_F(MovingBlock, ARisingDoorLiftsACharacterOnlyAsFarAsTheCeilingAndWaitsTillItHasGone) {
  for (float x = -6; x <= 6; ++x) {
    if (x != 0) Stone(x, -0.5f);  // the floor, its top at 0, with the door's shaft at x = 0
    Stone(x, 3.5f);               // the ledge, its underside at 3
  }
  for (float y = -3.5f; y <= -0.5f; ++y) {
    Stone(-1, y);
    Stone(1, y);
  }
  Stone(0, -3.5f);
  TriggerableBlockController& door = Place("Door/Red", {0, 1.5f}, {0, -1.5f});
  RunFrames(1);
  door.Activate();
  ASSERT_TRUE(RunUntil([&] { return door.transform().Position().y < -1.49f; }, 400)) << "sank";
  engine::WorldObject& pyrok = Pyrok({0, 0.35f});
  RunFrames(20);
  door.Deactivate();
  RunFrames(150);
  const float doorTop = door.transform().Position().y + 1.5f;
  EXPECT_LE(Y(pyrok) + 1.0f, 3.0f + 0.02f) << "pushed into the ledge";
  EXPECT_GE(Y(pyrok) - 0.3f, doorTop - 0.05f) << "the door rose into him";
  auto& controller = ComponentOf<PlayerMovementController>(pyrok);
  controller.RightInputActive();
  RunFrames(15);
  controller.RightInputStop();
  RunFrames(20);
  EXPECT_GT(X(pyrok), 1.5f) << "walked off the door";
  EXPECT_NEAR(Y(pyrok), 0.3f, 0.05f) << "down on the floor";
  EXPECT_TRUE(RunUntil([&] { return door.transform().Position().y > 1.45f; }, 600))
      << "closed once he had gone";
}

// A platform running a character into a wall stops at it and goes on once the character has gone; a
// door coming down on a character shoves it out from under it and closes, so that it cannot be held up
// by standing under it.
TEST_F(MovingBlock, ABlockStopsAtACharacterWithNoRoomBehindOrShovesItOutFromUnder) {
  for (float x = -8; x <= 6; ++x) Stone(x, -0.5f);
  Stone(6, 0.5f);
  Stone(6, 1.5f);
  TriggerableBlockController& door = Place("Door/Blue", {-3, 4.5f}, {-3, 1.5f});
  TriggerableBlockController& platform = Place("Platform/Green", {1.5f, 0.5f}, {4.5f, 0.5f});
  engine::WorldObject& under = Pyrok({-2.9f, 0.35f});
  engine::WorldObject& ahead = Pyrok({4, 0.35f});
  RunFrames(10);
  door.Activate();
  platform.Activate();
  RunFrames(200);
  EXPECT_NEAR(door.transform().Position().y, 1.5f, 0.05f) << "closed";
  EXPECT_GE(X(under) - 0.33f, -2.5f - 0.05f) << "shoved out to the side it stood more on";
  EXPECT_NEAR(Y(under), 0.3f, 0.05f) << "on the floor beside the door";
  EXPECT_LE(X(ahead) + 0.33f, 5.5f + 0.02f) << "pushed into the wall";
  EXPECT_LE(platform.transform().Position().x + 1.5f, X(ahead) - 0.33f + 0.05f) << "ran into him";
  EXPECT_GT(X(ahead), 4.3f) << "pushed while there was room";
  world.DestroyImmediate(ahead);
  EXPECT_TRUE(RunUntil([&] { return platform.transform().Position().x > 4.45f; }, 600));
}

}  // namespace
