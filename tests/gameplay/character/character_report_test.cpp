/*
 * Checks the per-frame report of a character's position, speed, facing and touched sides. A
 * subscriber copies each tick, and the last copy is compared with the live body after the frames
 * have run; the latest tick is then read straight from the report.
 */
#include "gameplay/character_report.h"

#include "tests/gameplay/character/character_course.h"

namespace {

class Report : public CharacterCourse {};

TEST_F(Report, TellsEveryFrameWhereTheCharacterIsAndWhatItTouches) {
  Floor(-6, 6, -1);
  Wall(1, 0, 3);
  Block("Blocks/StoneBlock", -1, 2);  // a ceiling over the start
  RunFrames(1);
  engine::WorldObject& pyrok = StandingPyrok(0.1f, -0.5f);
  auto& report = ComponentOf<CharacterReport>(pyrok);
  int ticks = 0;
  CharacterTick last;
  // The lambda writes to locals of this test, so no frame may run after they go out of scope.
  report.OnTick.Subscribe(engine::EventHandler<const CharacterTick&>::Of(&ticks, [&](const CharacterTick& t) {
    ++ticks;
    last = t;
  }));
  Controller(pyrok).RightInputActive();  // pushes into the wall
  RunFrames(5);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(last.position, pyrok.transform().Position());
  EXPECT_EQ(last.speed, Body(pyrok).Velocity());
  EXPECT_EQ(last.horizontalScale, 1);
  EXPECT_EQ(last.collisions,
            (CharacterCollisionState{.below = true, .left = false, .right = true, .above = false}));

  // Without this release the run input would still act after the move.
  Controller(pyrok).RightInputStop();
  pyrok.transform().SetPosition({-1, 0.75f, 0});  // under the ceiling block, in the air
  RunFrames(1);
  EXPECT_TRUE(report.LastTick().collisions.above);
  EXPECT_FALSE(report.LastTick().collisions.right);
}

}  // namespace
