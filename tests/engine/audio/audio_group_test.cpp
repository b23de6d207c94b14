// Volume groups: every playback sounds at its own volume × its group's × the master, whichever of the
// three changes and whenever. Read back from the mixer itself, on SDL's dummy device.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "tests/engine/audio/sound_fixture.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::SoundFolder;

// Expected values are compared within one step because a volume is rounded to a whole number of
// steps: 0.4 is 51.2 of 128, kept as 51, which reads back as about 0.398.
constexpr float kMixerStep = 1.0f / 128;  // SDL_mixer keeps volumes in 128 steps

class AudioGroups : public ::testing::Test {
 protected:
  AudioGroups() { world.SetResources(&store); }

  // A looping hum, so it is still playing whenever the test looks at it.
  AudioSource& Speaker(const char* name, const char* group, float volume = 1) {
    // The source is set up but not started, so a test can change group volumes before or after it
    // calls Play.
    AudioSource& source = world.CreateObject(name).AddComponent<AudioSource>();
    source.clip = AudioClip("Sounds/Hum");
    source.loop = true;
    source.group = group;
    source.SetVolume(volume);
    return source;
  }

  // Follows the source's current playback only. A one-shot has a handle of its own and is read
  // through that.
  float Heard(const AudioSource& source) { return audio().PlaybackVolume(source.CurrentPlayback()); }
  AudioSystem& audio() { return world.GetSystem<AudioSystem>(); }

  // Declared first so that the variable is set before the world can open a device. Members are
  // destroyed in reverse order, so the world goes before the store and the folder it reads from.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  SoundFolder folder;
  ResourceStore store{folder.root};
  World world;
};

TEST_F(AudioGroups, APlaybackSoundsAtItsVolumeTimesItsGroupsTimesTheMaster) {
  struct Case {
    const char* name;
    float sourceVolume;
    // Empty means the group is never set, which differs from 0: the first gives full volume, the
    // second silence.
    std::optional<float> musicVolume;
    float master;
    const char* group;
    float expected;
  };
  const Case cases[] = {
      {"a group never set is at full volume", 0.5f, {}, 1, "Music", 0.5f},
      {"its group's volume applies", 1, 0.5f, 1, "Music", 0.5f},
      {"all three multiply", 0.5f, 0.5f, 0.5f, "Music", 0.125f},
      {"another group's volume does not", 0.75f, 0.25f, 1, "Effects", 0.75f},
      {"a muted group is silent", 1, 0.0f, 1, "Music", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case, each with the mixer to itself: the fixture's world never opens its own here.
    World fresh;
    fresh.SetResources(&store);
    AudioSystem& system = fresh.GetSystem<AudioSystem>();
    // Without a device nothing would play and there would be no mixer volume to read.
    ASSERT_FALSE(system.IsSilent());
    // The volumes are in place before Play, so these cases cover a playback that starts under
    // them. The next test changes them while sounds are running.
    if (c.musicVolume) system.SetGroupVolume("Music", *c.musicVolume);
    system.SetMasterVolume(c.master);
    AudioSource& source = fresh.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = AudioClip("Sounds/Hum");
    source.loop = true;
    source.group = c.group;
    source.SetVolume(c.sourceVolume);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_NEAR(system.PlaybackVolume(source.CurrentPlayback()), c.expected, kMixerStep);
  }
}

TEST_F(AudioGroups, AGroupsVolumeReachesWhatItPlaysNowAndWhatItPlaysLater) {
  ASSERT_FALSE(audio().IsSilent());
  AudioSource& music = Speaker("Music", "Music");
  AudioSource& effect = Speaker("Lever", "Effects", 0.8f);
  music.Play();
  effect.Play();
  // Its own 0.5 multiplies the source's 0.8, so once the group is at 0.5 it sounds at 0.5 × 0.8 ×
  // 0.5 = 0.2.
  const AudioSystem::Playback oneShot = effect.PlayOneShot(AudioClip("Sounds/Hum"), 0.5f);
  ASSERT_TRUE(audio().IsPlaying(oneShot));

  audio().SetGroupVolume("Effects", 0.5f);
  EXPECT_NEAR(Heard(effect), 0.4f, kMixerStep);
  EXPECT_NEAR(audio().PlaybackVolume(oneShot), 0.2f, kMixerStep) << "a one-shot plays in its source's group";
  EXPECT_NEAR(Heard(music), 1, kMixerStep) << "the music is in another group";

  AudioSource& later = Speaker("Door", "Effects");
  later.Play();
  EXPECT_NEAR(Heard(later), 0.5f, kMixerStep);

  // From here the steps build on each other: 0.4 × 0.5 is 0.2, the master at 0.5 makes it 0.1, and
  // the group back at 1 brings it to 0.2 again.
  effect.SetVolume(0.4f);
  EXPECT_NEAR(Heard(effect), 0.2f, kMixerStep) << "a source's own volume keeps its group's";
  audio().SetMasterVolume(0.5f);
  EXPECT_NEAR(Heard(effect), 0.1f, kMixerStep) << "so does the master";
  EXPECT_NEAR(Heard(music), 0.5f, kMixerStep);

  audio().SetGroupVolume("Effects", 1);
  EXPECT_NEAR(Heard(effect), 0.2f, kMixerStep);
  EXPECT_NEAR(Heard(later), 0.5f, kMixerStep);
}

TEST_F(AudioGroups, AChannelReusedByAnotherGroupTakesThatGroupsVolume) {
  ASSERT_FALSE(audio().IsSilent());
  audio().SetGroupVolume("Music", 0.25f);
  AudioSource& music = Speaker("Music", "Music");
  music.Play();
  // Noted while the music still plays, to compare with the channel the effect gets after the stop.
  const int channel = music.CurrentPlayback().channel;
  music.Stop();
  AudioSource& effect = Speaker("Lever", "Effects");
  effect.Play();
  ASSERT_EQ(effect.CurrentPlayback().channel, channel) << "the freed channel is the first free one";
  // Full volume, not the 0.25 that the channel carried for the music.
  EXPECT_NEAR(Heard(effect), 1, kMixerStep);
  audio().SetGroupVolume("Music", 0);
  EXPECT_NEAR(Heard(effect), 1, kMixerStep) << "the music's volume stayed with the music";
}

// Stands outside the fixture because it needs a driver that cannot open, while the fixture asks
// for the dummy one.
TEST(AudioGroupVolume, IsClampedIgnoresNaNAndIsKeptWithoutADevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  World world;
  AudioSystem& audio = world.GetSystem<AudioSystem>();
  ASSERT_TRUE(audio.IsSilent());
  struct Case {
    float set;
    float expected;
  };
  // The rows share one system, so their order matters: NaN is expected to read 0, the value that
  // -1 has just left. The last row shows that the group can still be raised afterwards.
  const Case cases[] = {{0.3f, 0.3f}, {2, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    audio.SetGroupVolume("Music", c.set);
    EXPECT_FLOAT_EQ(audio.GroupVolume("Music"), c.expected);
  }
  // A group never set reads as full volume, whatever was done to Music.
  EXPECT_FLOAT_EQ(audio.GroupVolume("Effects"), 1);
}

}  // namespace
}  // namespace engine
