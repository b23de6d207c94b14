/*
 * Ties a sound to an object by holding the playback that the audio system returned last. Play
 * replaces it, Stop clears it, and volume changes and IsPlaying go through it. Without an owner no
 * call reaches the audio system.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  // NaN would pass through the clamp unchanged, so the old volume is kept.
  if (std::isnan(volume)) return;
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (!HasOwner()) return;
  if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) audio->SetVolume(_playback, _volume);
}

void AudioSource::Play() {
  if (!HasOwner()) return;
  AudioSystem& audio = GetWorld().GetSystem<AudioSystem>();
  // The old sound must stop before its playback is overwritten, or nothing here could reach it
  // again.
  audio.Stop(_playback);
  _playback = audio.Play(clip, _volume, loop, group);
}

AudioSystem::Playback AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!HasOwner()) return {};
  // The playback is returned, not stored, which is why Stop cannot cut it. Volume 0.5 at scale 0.5
  // plays at 0.25.
  return GetWorld().GetSystem<AudioSystem>().Play(oneShot, _volume * volumeScale, false, group);
}

void AudioSource::Stop() {
  if (!HasOwner()) return;
  if (AudioSystem* audio = GetWorld().FindSystem<AudioSystem>()) audio->Stop(_playback);
  _playback = {};
}

bool AudioSource::IsPlaying() const {
  if (!HasOwner()) return false;
  const AudioSystem* audio = GetWorld().FindSystem<AudioSystem>();
  return audio && audio->IsPlaying(_playback);
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
  Stop();
}

void RegisterAudioComponents() {
  ComponentRegistry::Global()
      .Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::_volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("group", &AudioSource::group);
}

}  // namespace engine
