#pragma once
// The world's sound, on SDL2_mixer. The device opens when the system is made; when it cannot (no sound
// card, no audio driver), the system stays silent for its whole life: every play does nothing, and one
// warning says so. Volumes are 0..1; what a channel plays at is the source's volume × the master volume.

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/world_system.h"

struct Mix_Chunk;

namespace engine {

class World;

class AudioSystem : public WorldSystem {
 public:
  static constexpr int kChannels = 32;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  /// True when no device could be opened.
  bool IsSilent() const { return !_open; }

  float MasterVolume() const { return _master; }
  /// Clamped to 0..1; applies to what is playing now too.
  void SetMasterVolume(float volume);

  /// A playback, for the source that started it. `channel` is -1 when nothing plays.
  struct Playback {
    int channel = -1;
    unsigned serial = 0;
  };
  /// Plays `clip` on a free channel (looping forever with `loop`). Nothing plays when silent, when the
  /// clip is empty or missing (logged once per clip), or when every channel is busy.
  Playback Play(const AudioClip& clip, float volume, bool loop);
  /// True while that playback is still sounding (its channel was not taken over by another).
  bool IsPlaying(const Playback& p) const;
  void Stop(const Playback& p);
  void SetVolume(const Playback& p, float volume);

  /// Loads (or finds) the clip's samples; nullptr when silent or when the file is missing or unreadable.
  Mix_Chunk* Load(const AudioClip& clip);

 private:
  bool Owns(const Playback& p) const;

  World& _world;
  bool _open = false;
  float _master = 1;
  std::map<std::string, Mix_Chunk*> _chunks;  // nullptr marks a clip that failed to load
  struct Channel {
    unsigned serial = 0;
    float volume = 1;
  };
  Channel _channels[kChannels];
  unsigned _nextSerial = 1;
};

}  // namespace engine
