#pragma once
// A volume slider that remembers its setting: on start it puts the stored volume (0..1) on the slider
// and the sound, or, when nothing is stored yet, stores the sound's own volume; every move of the
// slider sets the sound's volume and stores it.
//
// The sound is one audio source, or, when `group` is set, a whole volume group of the audio system:
// then every source of that group follows the slider, those playing now and those that start later.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace engine {
class SettingsStore;
}

/// The settings keys of the two volume sliders of the menus.
inline constexpr std::string_view kMusicVolumeKey = "MusicVolume";
inline constexpr std::string_view kEffectsVolumeKey = "EffectsVolume";

class SoundSliderManager : public engine::Behaviour {
 public:
  /// The sound whose volume the slider controls (set in the scene). Unused when `group` is set.
  engine::Handle<engine::AudioSource> _myAudioSource;
  /// The audio group whose volume the slider controls instead of one source ("" for the source form).
  std::string group;
  /// Settings key of the stored volume (set in the scene).
  std::string mySoundString;
  /// The store; not owned, and it must outlive this behaviour. Without one nothing is stored.
  engine::SettingsStore* settings = nullptr;

  /// Bound to the slider's value changes: the sound plays at `myValue`, which is stored.
  void SliderValueChanged(float myValue);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  /// The volume the sound has now: the group's, or the source's (1 without one).
  float SoundVolume();
  engine::Handle<engine::Slider> _mySlider;
};
