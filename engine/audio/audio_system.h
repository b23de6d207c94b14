#pragma once
// The world's sound, on SDL2_mixer. The device opens when the system is made; when it cannot (no sound
// card, no audio driver), the system stays silent for its whole life: every play does nothing, and one
// warning says so.
//
// Volumes are 0..1. Every playback belongs to a group, named by the game ("Music", "Effects"; any name
// will do), so one setting can reach every sound of a kind however many sources play it. What a channel
// plays at is the source's volume × its group's volume × the master volume, and a change of any of the
// three reaches what is playing at once. The group volumes are kept when the system is silent, so the
// settings read the same with or without a device.

#include <map>
#include <string>
#include <string_view>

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

  /// The group of a source that names none.
  static constexpr const char* kDefaultGroup = "Effects";

  float MasterVolume() const { return _master; }
  /// Clamped to 0..1 (NaN is ignored); applies to what is playing now too.
  void SetMasterVolume(float volume);

  /// The volume of `group`; 1 for a group that was never set.
  float GroupVolume(std::string_view group) const;
  /// Clamped to 0..1 (NaN is ignored); applies to what that group is playing now, and to what it plays
  /// later. Other groups keep their volume.
  void SetGroupVolume(std::string_view group, float volume);

  /// A playback, for the source that started it. `channel` is -1 when nothing plays.
  struct Playback {
    int channel = -1;
    unsigned serial = 0;
  };
  /// Plays `clip` in `group` on a free channel (looping forever with `loop`). Nothing plays when silent,
  /// when the clip is empty or missing (logged once per clip), or when every channel is busy.
  Playback Play(const AudioClip& clip, float volume, bool loop, std::string_view group = kDefaultGroup);
  /// True while that playback is still sounding (its channel was not taken over by another).
  bool IsPlaying(const Playback& p) const;
  void Stop(const Playback& p);
  /// Sets the playback's own volume (its group's and the master's still apply).
  void SetVolume(const Playback& p, float volume);
  /// What the mixer plays `p` at now, all three volumes applied (to the mixer's 1/128 steps); 0 when it
  /// is not playing.
  float PlaybackVolume(const Playback& p) const;

  /// Loads (or finds) the clip's samples; nullptr when silent or when the file is missing or unreadable.
  Mix_Chunk* Load(const AudioClip& clip);

 private:
  bool Owns(const Playback& p) const;
  /// The first channel with nothing on it, or -1 when every one is busy.
  int FreeChannel() const;
  /// Hands the channel's volume × its group's × the master to the mixer.
  void ApplyVolume(int channel);

  World& _world;
  bool _open = false;
  float _master = 1;
  std::map<std::string, float, std::less<>> _groupVolumes;  // groups never set are at 1
  std::map<std::string, Mix_Chunk*> _chunks;                // nullptr marks a clip that failed to load
  struct Channel {
    unsigned serial = 0;
    float volume = 1;
    std::string group;
  };
  Channel _channels[kChannels];
  unsigned _nextSerial = 1;
};

}  // namespace engine
