#pragma once
// A sound by resource path ("Sounds/Jump"): the WAV, OGG, FLAC or MP3 file of that name under the
// resource store's root. The audio system loads it on first play and keeps it.

#include <string>

#include "engine/core/field_codec_fwd.h"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string path) : _path(std::move(path)) {}

  const std::string& Path() const { return _path; }
  bool Empty() const { return _path.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string _path;
};

/// In templates: the resource path as a string; "" or null for none.
template <>
struct FieldCodec<AudioClip> {
  static constexpr const char* kTypeName = "sound (resource path)";
  static bool Read(const Json& j, AudioClip& out);
  static Json Write(const AudioClip& v);
};

}  // namespace engine
