#include "shell/sound_slider_manager.h"

#include "engine/core/log.h"
#include "engine/core/world_object.h"
#include "engine/platform/settings_store.h"

void SoundSliderManager::OnStart() {
  _mySlider = engine::Handle<engine::Slider>(Owner().GetComponent<engine::Slider>());
  engine::Slider* slider = _mySlider.Get();
  engine::AudioSource* source = _myAudioSource.Get();
  if (!settings || !settings->HasKey(mySoundString)) {
    const float volume = source ? source->Volume() : 1.0f;
    // The slider shows the volume it starts from, not its own default.
    if (slider) slider->SetValueWithoutNotify(volume);
    SliderValueChanged(volume);
  } else if (slider) {
    slider->SetValueWithoutNotify(settings->GetFloat(mySoundString, slider->Value()));
    SliderValueChanged(slider->Value());
  } else {
    SliderValueChanged(settings->GetFloat(mySoundString));
  }
  if (slider) slider->onValueChanged.Subscribe(this, &SoundSliderManager::SliderValueChanged);
}

void SoundSliderManager::OnDestroyed() {
  if (engine::Slider* slider = _mySlider.Get())
    slider->onValueChanged.Unsubscribe(this, &SoundSliderManager::SliderValueChanged);
}

void SoundSliderManager::SliderValueChanged(float myValue) {
  if (engine::AudioSource* source = _myAudioSource.Get()) source->SetVolume(myValue);
  if (!settings) return;
  settings->SetFloat(mySoundString, myValue);
  if (engine::FileResult result = settings->Save(); !result)
    engine::log::Warning("The volume under {} was not saved: {}", mySoundString, result.error);
}
