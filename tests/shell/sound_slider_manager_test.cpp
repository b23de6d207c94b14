/*
 * Checks that a volume slider, the sound it controls and the stored setting stay in agreement. On
 * the first frame a stored volume goes to the slider and the sound; if none is stored, the sound's
 * current volume is used and saved. After that, each move of the slider goes to the sound and to
 * the file. The same rules are tested for a slider tied to one source and for one tied to a whole
 * volume group.
 */
#include "shell/sound_slider_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/slider.h"
#include "tests/engine/platform/temp_folder.h"

namespace {

constexpr double kFrame = 0.02;

// A slider with its manager, and the sound it controls on another object, as the menus have them.
struct VolumeSlider {
  // The manager's fields are filled in before any frame runs, because it picks its starting volume
  // on the first one. Source, slider and manager belong to the world; the pointers here are for
  // the tests to look at.
  VolumeSlider(engine::World& world, engine::SettingsStore& settings, std::string_view key,
               float sourceVolume) {
    source = &world.CreateObject("Music").AddComponent<engine::AudioSource>();
    source->SetVolume(sourceVolume);
    engine::WorldObject& o = world.CreateObject("Slider");
    slider = &o.AddComponent<engine::Slider>();
    manager = &o.AddComponent<SoundSliderManager>();
    // Names the single source to control; the group variant below sets a group instead and leaves
    // this unset.
    manager->_myAudioSource = source;
    manager->mySoundString = std::string(key);
    manager->settings = &settings;
  }
  engine::AudioSource* source;
  engine::Slider* slider;
  SoundSliderManager* manager;
};

// A slider that drives a whole volume group, as the menu's effects slider does.
struct GroupSlider {
  GroupSlider(engine::World& world, engine::SettingsStore& settings, std::string_view key,
              const char* group) {
    engine::WorldObject& o = world.CreateObject("Slider");
    slider = &o.AddComponent<engine::Slider>();
    manager = &o.AddComponent<SoundSliderManager>();
    // With a group, the volume to read and set is held by the world's audio system and not by a
    // source.
    manager->group = group;
    manager->mySoundString = std::string(key);
    manager->settings = &settings;
  }
  engine::Slider* slider;
  SoundSliderManager* manager;
};

struct StartCase {
  const char* name;
  // Absent means that no key is written at all, which is not the same as a stored volume of zero.
  std::optional<float> stored;
  float sourceVolume;
  float expected;
};

// Stored silence has to win over the source's 0.8, so the start must ask whether a value exists
// and not whether it is above zero. A stored 3 is limited to 1, and that 1 must reach the sound
// and replace the 3 in the file as well.
TEST(SoundSliderManager, OnStartTheSoundTheSliderAndTheStoreAgree) {
  const StartCase cases[] = {
      {.name = "nothing stored: the sound's own volume is kept and stored",
       .stored = {},
       .sourceVolume = 0.4f,
       .expected = 0.4f},
      {.name = "stored volume wins", .stored = 0.25f, .sourceVolume = 1, .expected = 0.25f},
      {.name = "stored silence", .stored = 0.0f, .sourceVolume = 0.8f, .expected = 0},
      {.name = "stored out of range is clamped by the slider",
       .stored = 3.0f,
       .sourceVolume = 0.5f,
       .expected = 1},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    // Writes the file through a store of its own, so that the one under test loads the value as it
    // would at a real start.
    if (c.stored) {
      engine::SettingsStore seed(folder / "settings.json");
      seed.SetFloat(kMusicVolumeKey, *c.stored);
      ASSERT_TRUE(seed.Save());
    }
    engine::SettingsStore settings(folder / "settings.json");
    engine::World world;
    VolumeSlider music(world, settings, kMusicVolumeKey, c.sourceVolume);
    world.RunFrame(kFrame);

    EXPECT_FLOAT_EQ(music.source->Volume(), c.expected);
    EXPECT_FLOAT_EQ(music.slider->Value(), c.expected);
    // The fallback of -1 lies outside the volume range, so a key that was not saved cannot pass
    // for a real volume.
    EXPECT_FLOAT_EQ(engine::SettingsStore(folder / "settings.json").GetFloat(kMusicVolumeKey, -1),
                    c.expected);
  }
}

// Both sliders share one settings store, so this also shows that saving one volume does not undo
// the other.
TEST(SoundSliderManager, MovingASliderSetsAndStoresOnlyItsOwnVolume) {
  engine::testing::TempFolder folder;
  engine::SettingsStore settings(folder / "settings.json");
  engine::World world;
  VolumeSlider music(world, settings, kMusicVolumeKey, 1);
  VolumeSlider effects(world, settings, kEffectsVolumeKey, 1);
  world.RunFrame(kFrame);

  // No frame runs between these moves and the checks, so each move must set the sound and save the
  // file at once.
  music.slider->SetValue(0.3f);
  effects.slider->SetValue(0.6f);

  EXPECT_FLOAT_EQ(music.source->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(effects.source->Volume(), 0.6f);
  // Read from the file and then handed to the second world, whose sources start at 1; the 0.3
  // found there can only come from the setting.
  engine::SettingsStore saved(folder / "settings.json");
  EXPECT_FLOAT_EQ(saved.GetFloat(kMusicVolumeKey), 0.3f);
  EXPECT_FLOAT_EQ(saved.GetFloat(kEffectsVolumeKey), 0.6f);

  // The next start brings both back.
  engine::World next;
  VolumeSlider musicAgain(next, saved, kMusicVolumeKey, 1);
  next.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(musicAgain.source->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(musicAgain.slider->Value(), 0.3f);
}

TEST(SoundSliderManager, ARemovedManagerNoLongerHearsTheSlider) {
  engine::testing::TempFolder folder;
  engine::SettingsStore settings(folder / "settings.json");
  engine::World world;
  VolumeSlider music(world, settings, kMusicVolumeKey, 1);
  world.RunFrame(kFrame);
  // Removes the manager but leaves its slider and source in place. If it stayed registered with
  // the slider, the move below would call an object that no longer exists.
  world.Destroy(*music.manager);
  world.RunFrame(kFrame);

  music.slider->SetValue(0.2f);

  EXPECT_FLOAT_EQ(music.source->Volume(), 1);
  // The 1 was stored by the first frame, so it must still be there instead of the 0.2.
  EXPECT_FLOAT_EQ(settings.GetFloat(kMusicVolumeKey), 1);
}

// The same two starting cases as for a single source, with the group's volume in the place of the
// source's own.
TEST(SoundSliderManager, AGroupSliderStartsTheGroupFromTheStoreOrStoresItsVolume) {
  struct Case {
    const char* name;
    std::optional<float> stored;
    float groupVolume;
    float expected;
  };
  const Case cases[] = {
      {.name = "stored volume wins", .stored = 0.25f, .groupVolume = 1, .expected = 0.25f},
      {.name = "nothing stored: the group's volume is kept and stored",
       .stored = {},
       .groupVolume = 0.7f,
       .expected = 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    if (c.stored) {
      engine::SettingsStore seed(folder / "settings.json");
      seed.SetFloat(kEffectsVolumeKey, *c.stored);
      ASSERT_TRUE(seed.Save());
    }
    engine::SettingsStore settings(folder / "settings.json");
    engine::World world;
    engine::AudioSystem& audio = world.GetSystem<engine::AudioSystem>();
    // Set before the first frame, so the manager finds 0.7 when nothing is stored and has to save
    // that value.
    audio.SetGroupVolume("Effects", c.groupVolume);
    GroupSlider effects(world, settings, kEffectsVolumeKey, "Effects");
    world.RunFrame(kFrame);

    EXPECT_FLOAT_EQ(audio.GroupVolume("Effects"), c.expected);
    EXPECT_FLOAT_EQ(effects.slider->Value(), c.expected);
    EXPECT_FLOAT_EQ(engine::SettingsStore(folder / "settings.json").GetFloat(kEffectsVolumeKey, -1),
                    c.expected);
  }
}

// The group's volume is kept apart from each source's own. After the move to 0.4 the lever still
// reports 1, so its own setting is not lost when the group changes.
TEST(SoundSliderManager, MovingAGroupSliderSetsEverySoundOfThatGroupAndNoOther) {
  engine::testing::TempFolder folder;
  engine::SettingsStore settings(folder / "settings.json");
  engine::World world;
  engine::AudioSystem& audio = world.GetSystem<engine::AudioSystem>();
  VolumeSlider music(world, settings, kMusicVolumeKey, 1);
  GroupSlider effects(world, settings, kEffectsVolumeKey, "Effects");
  auto& lever = world.CreateObject("Lever").AddComponent<engine::AudioSource>();
  world.RunFrame(kFrame);

  effects.slider->SetValue(0.4f);

  EXPECT_FLOAT_EQ(audio.GroupVolume("Effects"), 0.4f);
  EXPECT_FLOAT_EQ(lever.Volume(), 1) << "the group's volume is not copied into each source";
  // The music slider lives in the same world and uses the same store, so it would show a change
  // that reached too far.
  EXPECT_FLOAT_EQ(music.source->Volume(), 1);
  EXPECT_FLOAT_EQ(audio.GroupVolume("Music"), 1);
  EXPECT_FLOAT_EQ(engine::SettingsStore(folder / "settings.json").GetFloat(kEffectsVolumeKey, -1), 0.4f);
}

}  // namespace
