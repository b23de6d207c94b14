/*
 * Joins a UI slider to a sound's volume and to a stored setting. OnStart picks the starting value
 * and sends it through SliderValueChanged, which sets the sound and saves; only then does it
 * subscribe that same method to the slider, and OnDestroyed takes the subscription back.
 */
#include "shell/sound_slider_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/platform/settings_store.h"

void SoundSliderManager::OnStart() {
  _mySlider = engine::Handle<engine::Slider>(Owner().GetComponent<engine::Slider>());
  engine::Slider* slider = _mySlider.Get();
  if (!settings || !settings->HasKey(mySoundString)) {
    const float volume = SoundVolume();
    // The slider shows the volume it starts from, not its own default.
    if (slider) slider->SetValueWithoutNotify(volume);
    SliderValueChanged(volume);
  } else if (slider) {
    // The value is read back from the slider, so the sound gets what the slider now holds.
    slider->SetValueWithoutNotify(settings->GetFloat(mySoundString, slider->Value()));
    SliderValueChanged(slider->Value());
  } else {
    // `settings` is not null here: the first branch has taken that case.
    SliderValueChanged(settings->GetFloat(mySoundString));
  }
  if (slider) slider->onValueChanged.Subscribe(this, &SoundSliderManager::SliderValueChanged);
}

void SoundSliderManager::OnDestroyed() {
  if (engine::Slider* slider = _mySlider.Get())
    slider->onValueChanged.Unsubscribe(this, &SoundSliderManager::SliderValueChanged);
}

float SoundSliderManager::SoundVolume() {
  if (!group.empty())
    return HasOwner() ? GetWorld().GetSystem<engine::AudioSystem>().GroupVolume(group) : 1.0f;
  engine::AudioSource* source = _myAudioSource.Get();
  return source ? source->Volume() : 1.0f;
}

void SoundSliderManager::SliderValueChanged(float myValue) {
  if (!group.empty()) {
    if (HasOwner()) GetWorld().GetSystem<engine::AudioSystem>().SetGroupVolume(group, myValue);
  } else if (engine::AudioSource* source = _myAudioSource.Get()) {
    source->SetVolume(myValue);
  }
  // The sound is already set by now, so the slider works without a store too.
  if (!settings) return;
  settings->SetFloat(mySoundString, myValue);
  if (engine::FileResult result = settings->Save(); !result)
    engine::log::Warning("The volume under {} was not saved: {}", mySoundString, result.error);
}
