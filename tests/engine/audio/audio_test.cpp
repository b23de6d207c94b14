/*
 * Plays clips through a world's audio system under different SDL drivers and checks what comes
 * out: silence with a single warning when no device opens, real samples when the disk driver
 * writes to a file, and logged errors for clips that cannot be loaded. The driver variable is set
 * before the world is made, since the system reads it when it opens its device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "tests/engine/audio/sound_fixture.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::SoundFolder;

TEST(AudioSystem, WithoutADeviceTheGameCarriesOnSilentAndSaysSoOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  SoundFolder folder;
  ResourceStore store(folder.root);
  // Made before the world so that the warning about the device is caught whenever it is raised.
  LogCapture capture;
  World world;
  world.SetResources(&store);
  AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
  source.clip = AudioClip("Sounds/Beep");
  source.Play();
  source.PlayOneShot(AudioClip("Sounds/Beep"));
  source.SetVolume(0.5f);
  source.Play();
  world.RunFrame(0.02);

  EXPECT_TRUE(world.GetSystem<AudioSystem>().IsSilent());
  EXPECT_FALSE(source.IsPlaying());
  // The two counts belong together: there is one warning in total, and it is the one about running
  // without sound, although playing was asked for three times.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "; the game runs without sound"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(AudioSystem, PlaysClipsIntoTheDevice) {
  std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("confluence_audio_out_" + std::to_string(getpid()) + ".raw");
  // A leftover file would otherwise be taken for this run's output.
  std::filesystem::remove(out);
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
  SoundFolder folder;
  ResourceStore store(folder.root);
  {
    // The inner scope destroys the world, and its audio system with it, before the output file is
    // read.
    World world;
    world.SetResources(&store);
    AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = AudioClip("Sounds/Beep");
    ASSERT_FALSE(world.GetSystem<AudioSystem>().IsSilent());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The disk driver mixes in real time: wait for the 0.25 s tone to be written out.
    for (int i = 0; i < 100 && source.IsPlaying(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The wait gives up after 100 rounds of 20 ms, about two seconds, so a clip that never ends
    // fails here instead of hanging.
    EXPECT_FALSE(source.IsPlaying());
  }
  std::optional<std::string> mixed = ReadFile(out);
  std::filesystem::remove(out);
  ASSERT_TRUE(mixed);
  int loud = 0;
  // Samples are read as 16-bit little-endian pairs. The bound i + 1 leaves out an odd last byte.
  for (size_t i = 0; i + 1 < mixed->size(); i += 2) {
    int16_t v = static_cast<int16_t>(static_cast<uint8_t>((*mixed)[i]) |
                                     (static_cast<uint8_t>((*mixed)[i + 1]) << 8));
    // The tone peaks at 12000, so 2000 separates it clearly from silence. Its quarter second at
    // 22050 Hz is about 5500 samples, well above the 1000 asked for.
    if (std::abs(v) > 2000) ++loud;
  }
  EXPECT_GT(loud, 1000) << "the tone reached the output";
}

TEST(AudioSystem, MissingAndOutsideClipsAreRefusedOnce) {
  std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("confluence_audio_out2_" + std::to_string(getpid()) + ".raw");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
  SoundFolder folder;
  // Rooted in the subfolder so that "../Sounds/Beep" leads to a file that exists: it is refused
  // for leaving the root, not for being absent.
  ResourceStore store(folder.root / "Sounds");
  LogCapture capture;
  {
    World world;
    world.SetResources(&store);
    AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    // The second round repeats both requests, yet two errors are expected in total and not four.
    for (int i = 0; i < 2; ++i) {
      source.PlayOneShot(AudioClip("Missing"));
      source.PlayOneShot(AudioClip("../Sounds/Beep"));
    }
    EXPECT_FALSE(source.IsPlaying());
  }
  std::filesystem::remove(out);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sound Missing not found"));
  EXPECT_TRUE(
      capture.Contains(LogLevel::Error, "Sound ../Sounds/Beep refused: not a path inside the resources"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
