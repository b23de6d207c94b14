// The shipped switches, doors and gates sound their template's clip when they act, and a repeat of the
// same action while the sound plays does not start it again (no stutter from several colliders or
// switches at once).

#include <functional>

#include "editor/obstruction2d.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/sound_fixture.h"
#include "tests/gameplay/switches/switch_world.h"

namespace {

class SwitchSounds : public SwitchWorld {
 protected:
  engine::testing::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};  // a device that always opens

  /// An object as a level holds it: named "<Group>_<Template>", and without the editor's footprint.
  engine::WorldObject& Place(const std::string& group, const std::string& name, engine::Vec2 at) {
    engine::WorldObject& o = world.Instantiate(Template(group + "/" + name), {at.x, at.y, 0});
    o.SetName(group + "_" + name);
    if (auto* footprint = o.GetComponent<Tesk::Obstruction2D>()) {
      if (footprint->boxCollider) world.Destroy(*footprint->boxCollider);
      world.Destroy(*footprint);
    }
    return o;
  }

  // Each start of a sound is a new playback: its serial tells one start from the next (0: none yet).
  static unsigned LastStart(engine::WorldObject& o) {
    return ComponentOf<engine::AudioSource>(o).CurrentPlayback().serial;
  }

  struct Case {
    const char* group;
    const char* name;
    const char* clip;
    const char* openPose;  // a block's open-pose marker, or nullptr
    std::function<void(engine::WorldObject&)> act;
    std::function<void(engine::WorldObject&)> repeat;  // the same action again while the sound plays
  };

  std::vector<Case> Cases() {
    return {
        {"Lever", "Red", "Audio/Lever", nullptr,
         [](engine::WorldObject& o) { ComponentOf<LeverController>(o).ActivateLever(true); },
         [](engine::WorldObject& o) { ComponentOf<LeverController>(o).ActivateLever(true); }},
        {"Pushover", "Red", "Audio/Pusher", nullptr,
         [](engine::WorldObject& o) { ComponentOf<PushoverController>(o).Activated(true, false); },
         [](engine::WorldObject& o) {  // one of two bodies leaves; the other presses it again
           ComponentOf<PushoverController>(o).Deactivated(true, false);
           ComponentOf<PushoverController>(o).Activated(true, false);
         }},
        {"Gate", "Blue", "Audio/GateOpen", nullptr,
         [](engine::WorldObject& o) { ComponentOf<GateController>(o).GateOpened(true); },
         [](engine::WorldObject& o) { ComponentOf<GateController>(o).GateOpened(true); }},
        {"Door", "Red", "Audio/Door", "Red_Active",
         [this](engine::WorldObject&) { manager->LeverActivated("Lever_Red", false); },
         [this](engine::WorldObject&) { manager->LeverActivated("Pushover_Red", false); }},
        {"Platform", "Yellow", "Audio/Door", "Yellow_Active",
         [this](engine::WorldObject&) { manager->LeverActivated("Lever_Yellow", false); },
         [this](engine::WorldObject&) { manager->LeverActivated("Lever_Yellow", false); }},
    };
  }
};

TEST_F(SwitchSounds, EachSoundsItsClipWhenItActsAndNotAgainForARepeat) {
  ASSERT_FALSE(world.GetSystem<engine::AudioSystem>().IsSilent());
  float x = 0;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.group);
    engine::WorldObject& o = Place(c.group, c.name, {x, 0});
    if (c.openPose) Place("Door", c.openPose, {x, 4});
    RunFrames(2);
    EXPECT_EQ(ComponentOf<engine::AudioSource>(o).clip.Path(), c.clip);
    EXPECT_EQ(LastStart(o), 0u) << "placed and idle, it is silent";

    c.act(o);
    const unsigned first = LastStart(o);
    EXPECT_NE(first, 0u);
    c.repeat(o);
    EXPECT_EQ(LastStart(o), first);
    world.Destroy(o);
    RunFrames(1);
    x += 10;
  }
}

TEST_F(SwitchSounds, ADoorSoundsAgainWhenItIsTurnedBack) {
  engine::WorldObject& door = Place("Door", "Green", {0, 0});
  Place("Door", "Green_Active", {0, 4});
  RunFrames(2);
  manager->LeverActivated("Lever_Green", false);
  const unsigned opening = LastStart(door);
  manager->LeverDeactivated("Lever_Green", false);
  EXPECT_NE(LastStart(door), opening);
  EXPECT_NE(LastStart(door), 0u);
}

}  // namespace
