/*
 * Stores a sound in templates as its bare path; null reads as an empty clip, and other non-string
 * values fail, leaving the output untouched.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/field_codec.h"

namespace engine {

bool FieldCodec<AudioClip>::Read(const Json& j, AudioClip& out) {
  if (j.is_null()) {
    out = AudioClip();
    return true;
  }
  if (!j.is_string()) return false;
  out = AudioClip(j.get<std::string>());
  return true;
}

Json FieldCodec<AudioClip>::Write(const AudioClip& v) {
  return v.Path();
}

}  // namespace engine
