#pragma once
// A named clip: a sequence of sprites and/or property tracks with linear keys. In templates:
//   {"name": "Lever_PassiveToActive", "length": 0.5, "loop": false,
//    "sprites": ["Art/Lever/a0", "Art/Lever/a1"], "frameTime": 0.1,
//    "tracks": [{"target": "Handle", "property": "localEulerAngles",
//                "keys": [[0, 0, 0, 30], [0.5, 0, 0, -30]]}]}
// "target" is a child's name path ("Arm/Handle"; "" = the player's own object). Properties:
// "localPosition", "localEulerAngles", "localScale" (keys [t, x, y, z]) and "color" (keys [t, r, g, b, a],
// the target's SpriteRenderer). Sprites go to the SpriteRenderer of the player's object.

#include <string>
#include <vector>

#include "engine/core/field_codec_fwd.h"
#include "engine/render/sprite.h"

namespace engine {

struct AnimationKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
  std::string target;
  std::string property;
  std::vector<AnimationKey> keys;  // ordered by time
};

struct AnimationClip {
  std::string name;
  /// Seconds; 0 = derived from the sprites and the last key.
  float length = 0;
  bool loop = false;
  std::vector<Sprite> sprites;
  float frameTime = 0.1f;
  std::vector<AnimationTrack> tracks;

  /// The clip's duration in seconds.
  float Duration() const;
};

template <>
struct FieldCodec<AnimationClip> {
  static constexpr const char* kTypeName = "animation clip";
  static bool Read(const Json& j, AnimationClip& out);
  static Json Write(const AnimationClip& v);
};

}  // namespace engine
