/*
 * Tests a block's glide between its own pose and that of its marker, and the registry through
 * which switches reach it. On start-up the block takes its open pose from the marker, hides it and
 * registers under its link key; commands then come through the manager or by direct calls. The
 * remaining tests cover cases where that start-up is skipped, delayed until the level-started
 * event or held back by the editor.
 */
#include <gtest/gtest.h>

#include "gameplay/meko_game_events.h"
#include "map/quill_map_editor.h"
#include "tests/gameplay/switches/switch_world.h"

namespace {

class TriggerableBlockTest : public SwitchWorld {
 protected:
  // A step of 1/60 s makes the fraction asserted below come out: 1/60 divided by a moveTime of 0.6
  // is 1/36.
  static constexpr double k60Fps = 1.0 / 60.0;

  bool Registered(const TriggerableBlockController& block, const std::string& key) {
    // The entry must exist and also point to this block, so another object under the same key does
    // not count.
    auto entry = manager->LevelTriggerableBlocks.find(key);
    return entry != manager->LevelTriggerableBlocks.end() && entry->second.Get() == &block.Owner();
  }
  engine::WorldObject* Marker(const std::string& key) {
    for (engine::WorldObject* o : world.RootObjects())
      if (o->Name() == "Door_" + key + "_Active") return o;
    return nullptr;
  }
};

TEST_F(TriggerableBlockTest, ABlockThreeUnitsFromItsMarkerCoversAThirtySixthOfTheRestEachFrameAt60Fps) {
  TriggerableBlockController& door = Block("Door_Green", {0, 0}, {3, 0});
  RunFrames(1);
  EXPECT_FLOAT_EQ(door.moveTime, 0.6f);
  EXPECT_TRUE(Registered(door, "Green"));
  EXPECT_FALSE(Marker("Green")->ActiveSelf()) << "the marker only marks the open pose";
  EXPECT_EQ(door.ActivePosition, engine::Vec3(3, 0, 0));

  manager->LeverActivated("Lever_Green", false);
  float x = X(door);
  for (int frame = 0; frame < 3; ++frame) {
    world.RunFrame(k60Fps);
    // The step is taken from what remains, so the first frame leaves 3 * 35/36, about 2.917, and
    // the block slows as it nears the marker.
    EXPECT_NEAR(3 - X(door), (3 - x) * (1 - 1.0f / 36), 1e-5) << "frame " << frame;
    x = X(door);
  }
  world.RunFrame(k60Fps);
  EXPECT_TRUE(door.mustAnimate) << "the glide follows the command for as long as it stands";
  EXPECT_FALSE(door.isLastPositionActivated);
}

TEST_F(TriggerableBlockTest, TheBlockTurnsWithItsMarkerAndShowsTheSpriteOfTheCommand) {
  TriggerableBlockController& door = Block("Door_Red", {0, 0}, {0, 2});
  door.activeSprite = engine::Sprite("Art/Doors/Open");
  door.passiveSprite = engine::Sprite("Art/Doors/Closed");
  Marker("Red")->transform().SetEulerAngles({0, 0, 90});
  auto* sprite = door.transform().Child(0).GetComponent<engine::SpriteRenderer>();
  RunFrames(1);
  door.Activate();
  RunFrames(300);
  EXPECT_EQ(sprite->sprite.Name(), "Open");
  EXPECT_NEAR(door.transform().Position().y, 2, 1e-3);
  EXPECT_NEAR(door.transform().EulerAngles().z, 90, 0.1);
  door.Deactivate();
  RunFrames(300);
  EXPECT_EQ(sprite->sprite.Name(), "Closed");
  EXPECT_NEAR(door.transform().Position().y, 0, 1e-3);
  EXPECT_NEAR(door.transform().EulerAngles().z, 0, 0.1);
}

TEST_F(TriggerableBlockTest, WithoutAMarkerOrWithoutTheDoorFlagTheBlockNeitherRegistersNorMoves) {
  TriggerableBlockController& unmarked = Block("Platform_Blue", {0, 0}, {2, 0});
  // Removed at once, before the first frame, so the block's start-up finds no marker.
  world.DestroyImmediate(*Marker("Blue"));
  TriggerableBlockController& wall = Block("Wall_Yellow", {5, 0}, {5, 2});
  wall.isDoor = false;
  RunFrames(1);
  EXPECT_FALSE(Registered(unmarked, "Blue"));
  EXPECT_FALSE(Registered(wall, "Yellow"));
  EXPECT_TRUE(Marker("Yellow")->ActiveSelf());
  manager->LeverActivated("Lever_Blue", false);
  manager->LeverActivated("Lever_Yellow", false);
  // A direct call bypasses the registry and shows that the missing marker alone holds the block
  // still.
  unmarked.Activate();
  RunFrames(20);
  EXPECT_EQ(X(unmarked), 0);
  EXPECT_EQ(wall.transform().Position().y, 0);
}

// A paced load can place the marker frames after its block, and the registry is emptied when the load
// ends; the level-started event comes after both.
TEST_F(TriggerableBlockTest, TheLevelStartedEventCompletesAStartUpThatTheLoadCutShort) {
  // Built by hand because Block would create the marker at the same time.
  engine::WorldObject& door = At("Door_Purple", {0, 0});
  auto& block = door.AddComponent<TriggerableBlockController>();
  RunFrames(1);
  ASSERT_FALSE(Registered(block, "Purple"));
  At("Door_Purple_Active", {0, 4});
  RunFrames(1);
  manager->ClearTriggerableObjects();
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
  // No frame runs after the event, so the block must be registered during the call; 4 units give
  // 0.8 s, as 3 units gave 0.6.
  EXPECT_TRUE(Registered(block, "Purple"));
  EXPECT_FLOAT_EQ(block.moveTime, 0.8f);

  manager->ClearTriggerableObjects();
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
  EXPECT_TRUE(Registered(block, "Purple"));
  EXPECT_FLOAT_EQ(block.moveTime, 0.8f) << "the motion time is derived once";
}

TEST_F(TriggerableBlockTest, InTheEditorsEditModeTheMarkerStaysVisibleUntilPlayMode) {
  auto& editor = world.CreateObject("QuillMapEditor").AddComponent<Tesk::QuillMapEditor>();
  TriggerableBlockController& door = Block("Door_White", {0, 0}, {1, 0});
  RunFrames(3);
  EXPECT_TRUE(Marker("White")->ActiveSelf());
  EXPECT_FALSE(Registered(door, "White"));
  editor.SwitchToPlayMode();
  RunFrames(1);
  EXPECT_FALSE(Marker("White")->ActiveSelf());
  EXPECT_TRUE(Registered(door, "White"));
}

}  // namespace
