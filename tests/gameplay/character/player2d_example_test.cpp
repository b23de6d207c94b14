/*
 * Checks a grid mover that tries one-cell steps and reports through its return value and a raycast
 * hit whether something stood in the way. One stepper walks a loop around a single wall block.
 */
#include "gameplay/player2d_example.h"

#include "engine/physics/box_collider2d.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class GridStepper : public CharacterCourse {};

TEST_F(GridStepper, StepsOneCellUnlessAWallIsInTheWay) {
  engine::WorldObject& wall = Block("Blocks/StoneBlock", 1, 0);
  engine::WorldObject& stepper = world.CreateObject("Stepper");
  stepper.transform().SetPosition({0, 0, 3});
  stepper.AddComponent<engine::BoxCollider2D>();
  auto& p = stepper.AddComponent<Player2DExample>();
  // Move is blocked only by layers in this mask, so it has to include the wall's.
  p.blockingLayer.value = engine::LayerTable::Global().GetMask({"Default"});
  RunFrames(1);

  const struct {
    int x, y;
    bool moved;
    engine::Vec3 after;
  } steps[] = {
      {1, 0, false, {0, 0, 3}},   // the wall
      {0, 1, true, {0, 1, 3}},    // up, keeping z
      {1, 0, true, {1, 1, 3}},    // over the wall
      {0, -1, false, {1, 1, 3}},  // onto it
      {-1, 0, true, {0, 1, 3}},  {0, -1, true, {0, 0, 3}},
  };
  // Each step starts where the last one ended: the blocked first step stays at (0, 0), and the
  // last two lead back there.
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    engine::RaycastHit2D hit;
    EXPECT_EQ(p.Move(s.x, s.y, hit), s.moved);
    EXPECT_EQ(stepper.transform().Position(), s.after);
    if (!s.moved) {
      EXPECT_EQ(&hit.collider->Owner(), &wall) << "its own collider is left out";
    }
    // Checked after free and blocked moves alike, since the collider must be usable on both paths.
    EXPECT_TRUE(p.boxCollider->Enabled());
    RunFrames(1);
  }
}

}  // namespace
