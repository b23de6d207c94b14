#pragma once
// A sound on an object: its clip, volume, looping and volume group. Stops when the object is disabled
// or destroyed.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  /// Starts the clip when the source becomes enabled.
  bool playOnEnable = false;
  /// The volume group its sounds play in (see AudioSystem); read when a sound starts.
  std::string group = AudioSystem::kDefaultGroup;

  float Volume() const { return _volume; }
  /// Clamped to 0..1; changes the sound that is playing too.
  void SetVolume(float volume);

  /// Plays `clip` from the start (stopping what this source played before).
  void Play();
  /// Plays another clip once on top, at volume × volumeScale, in the source's group; Stop does not cut
  /// it, nor does a later change of the source's volume. Returns its playback, for asking after it.
  AudioSystem::Playback PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();
  /// True while the source's clip is sounding. Always false when the audio system is silent.
  bool IsPlaying() const;
  /// The playback of the source's clip (empty before the first Play and after Stop).
  const AudioSystem::Playback& CurrentPlayback() const { return _playback; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend void RegisterAudioComponents();
  float _volume = 1;
  AudioSystem::Playback _playback;
};

/// Registers AudioSource with the component registry (fields clip, volume, loop, playOnEnable, group).
/// Idempotent.
void RegisterAudioComponents();

}  // namespace engine
