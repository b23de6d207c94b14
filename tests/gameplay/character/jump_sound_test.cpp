// The shipped character's take-off sound: once per jump from the ground, never while the jump is held
// in the air nor on landing.

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/sound_fixture.h"
#include "tests/gameplay/character/character_course.h"

namespace {

class JumpSound : public CharacterCourse {
 protected:
  engine::testing::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};  // a device that always opens

  // Each start of the sound is a new playback: its serial tells one start from the next.
  static unsigned LastStart(engine::WorldObject& character) {
    return ComponentOf<engine::AudioSource>(character).CurrentPlayback().serial;
  }
};

TEST_F(JumpSound, ATakeOffSoundsOnceAndLandingIsSilent) {
  Floor(-5, 5, -1);
  engine::WorldObject& pyrok = StandingPyrok(0, -0.5f);
  ASSERT_FALSE(world.GetSystem<engine::AudioSystem>().IsSilent());
  EXPECT_EQ(LastStart(pyrok), 0u) << "standing makes no sound";
  PlayerMovementController& c = Controller(pyrok);

  c.JumpInputActive();
  RunFrames(1);
  const unsigned takeOff = LastStart(pyrok);
  EXPECT_NE(takeOff, 0u);
  EXPECT_EQ(ComponentOf<engine::AudioSource>(pyrok).clip.Path(), "Audio/Jump");

  RunFrames(10);  // still holding the jump on the way up
  c.JumpInputStop();
  RunFrames(80);  // down and landed
  EXPECT_EQ(LastStart(pyrok), takeOff);

  c.JumpInputActive();
  RunFrames(1);
  EXPECT_NE(LastStart(pyrok), takeOff) << "the next jump sounds again";
}

}  // namespace
