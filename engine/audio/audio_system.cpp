/*
 * Plays clips through SDL2_mixer, one mixer channel per playback. Play gets the samples from the
 * cache behind Load, takes an idle channel, records the volume and group there and returns the
 * channel number with a fresh serial. Later calls bring that pair back, and Owns compares serials,
 * so a handle whose channel has since been reused does nothing. The volume setters store their
 * value first, then push the combined level to the affected channels through ApplyVolume.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/platform/paths.h"

namespace engine {

namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg", ".flac", ".mp3"};

// Resource paths come from templates and scenes: they must stay inside the resource folder.
bool IsSafeResourcePath(const std::string& path) {
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return path.find('\\') == std::string::npos;
}

// Rounds to the nearest mixer step: 0.7 gives 89.6 and so 90, where plain truncation would give
// 89.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioSystem::AudioSystem(World& world) : _world(world) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("No audio device could be opened ({}); the game runs without sound", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warning("No audio device could be opened ({}); the game runs without sound", Mix_GetError());
    // Undone here because the destructor returns early when _open is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  _open = true;
}

AudioSystem::~AudioSystem() {
  if (!_open) return;
  // Channels stop before their chunks are freed, and chunks are freed while the mixer is still
  // open.
  for (int c = 0; c < kChannels; ++c)
    if (_channels[c].serial) Mix_HaltChannel(c);
  for (auto& [path, chunk] : _chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioSystem::Load(const AudioClip& clip) {
  if (!_open || clip.Empty()) return nullptr;
  auto it = _chunks.find(clip.Path());
  // A stored nullptr is returned as well, so a failed clip is neither searched for nor logged
  // again.
  if (it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!IsSafeResourcePath(clip.Path())) {
    log::Error("Sound {} refused: not a path inside the resources", clip.Path());
  } else {
    std::filesystem::path root =
        _world.Resources() ? _world.Resources()->Root() : ContentFolder() / "Resources";
    bool found = false;
    // The first extension with a file decides: if both .wav and .ogg exist, the .wav is used, and
    // an unreadable .wav does not fall back to the .ogg.
    for (const char* ext : kExtensions) {
      std::filesystem::path file = root / (clip.Path() + ext);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      found = true;
      chunk = Mix_LoadWAV(file.string().c_str());
      if (!chunk) log::Error("Sound {} cannot be read: {}", file.string(), Mix_GetError());
      break;
    }
    if (!found) log::Error("Sound {} not found", clip.Path());
  }
  _chunks[clip.Path()] = chunk;
  return chunk;
}

AudioSystem::Playback AudioSystem::Play(const AudioClip& clip, float volume, bool loop,
                                        std::string_view group) {
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return {};
  const int channel = FreeChannel();
  if (channel < 0) return {};
  Channel& c = _channels[channel];
  c.volume = std::clamp(volume, 0.0f, 1.0f);
  c.group = group;
  // The level is set before the chunk is on the channel: the mixer starts on it at once, and the
  // channel still holds the level of whatever it played last.
  ApplyVolume(channel);
  // The mixer takes a count of extra repeats: -1 loops forever, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
    c.serial = 0;
    return {};
  }
  c.serial = _nextSerial++;
  return {channel, c.serial};
}

int AudioSystem::FreeChannel() const {
  for (int c = 0; c < kChannels; ++c)
    if (!Mix_Playing(c)) return c;
  return -1;
}

bool AudioSystem::Owns(const Playback& p) const {
  // A default Playback fails on its channel of -1, before the array is indexed.
  return _open && p.channel >= 0 && p.channel < kChannels && _channels[p.channel].serial == p.serial;
}

bool AudioSystem::IsPlaying(const Playback& p) const {
  // A sound that ends by itself leaves its serial in place, so the mixer must be asked too.
  return Owns(p) && Mix_Playing(p.channel) != 0;
}

void AudioSystem::Stop(const Playback& p) {
  if (!Owns(p)) return;
  Mix_HaltChannel(p.channel);
  _channels[p.channel].serial = 0;
}

void AudioSystem::SetVolume(const Playback& p, float volume) {
  if (!Owns(p)) return;
  _channels[p.channel].volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(p.channel);
}

float AudioSystem::PlaybackVolume(const Playback& p) const {
  if (!IsPlaying(p)) return 0;
  // A volume of -1 only queries the level.
  return static_cast<float>(Mix_Volume(p.channel, -1)) / MIX_MAX_VOLUME;
}

void AudioSystem::SetMasterVolume(float volume) {
  if (std::isnan(volume)) return;
  _master = std::clamp(volume, 0.0f, 1.0f);
  if (!_open) return;
  for (int c = 0; c < kChannels; ++c)
    if (_channels[c].serial) ApplyVolume(c);
}

float AudioSystem::GroupVolume(std::string_view group) const {
  const auto it = _groupVolumes.find(group);
  return it == _groupVolumes.end() ? 1.0f : it->second;
}

void AudioSystem::SetGroupVolume(std::string_view group, float volume) {
  if (std::isnan(volume)) return;
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  if (auto it = _groupVolumes.find(group); it != _groupVolumes.end())
    it->second = clamped;
  else
    _groupVolumes.emplace(std::string(group), clamped);
  if (!_open) return;
  for (int c = 0; c < kChannels; ++c)
    if (_channels[c].serial && _channels[c].group == group) ApplyVolume(c);
}

void AudioSystem::ApplyVolume(int channel) {
  const Channel& c = _channels[channel];
  // The product is rounded once: 0.5 × 0.5 × 1 is 0.25, which is step 32 of 128.
  Mix_Volume(channel, MixVolume(c.volume * GroupVolume(c.group) * _master));
}

}  // namespace engine
