/*
 * Converts animation clips between JSON and memory and works out how long a clip runs. Reading
 * fills a local clip, track by track and key by key, and hands it over only at the end, so
 * rejected JSON leaves the caller's clip as it was. Keys are sorted by time on the way in, and
 * Duration relies on that order.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

#include "engine/core/field_codec.h"

namespace engine {
namespace {

// A key is a time followed by one to four numbers; the size limit keeps i - 1 inside value[4].
// Components left out keep their zero, so [0.5, 30] gives time 0.5 and value {30, 0, 0, 0}.
bool ReadKey(const Json& j, AnimationKey& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 5) return false;
  for (const Json& v : j)
    if (!v.is_number()) return false;
  out.time = j[0].get<float>();
  for (size_t i = 1; i < j.size(); ++i) out.value[i - 1] = j[i].get<float>();
  return true;
}

bool ReadTrack(const Json& j, AnimationTrack& out) {
  if (!j.is_object() || !j.contains("property") || !j["property"].is_string()) return false;
  static const char* kProperties[] = {"localPosition", "localEulerAngles", "localScale", "color"};
  out.property = j["property"].get<std::string>();
  if (std::none_of(std::begin(kProperties), std::end(kProperties),
                   [&](const char* p) { return out.property == p; }))
    return false;
  if (j.contains("target") && !FieldCodec<std::string>::Read(j["target"], out.target)) return false;
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return false;
  out.keys.clear();
  for (const Json& k : j["keys"]) {
    AnimationKey key;
    if (!ReadKey(k, key)) return false;
    out.keys.push_back(key);
  }
  // Stable, so keys that share a time keep their order from the JSON, which lets two keys at one
  // time describe a jump.
  std::stable_sort(out.keys.begin(), out.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

float AnimationClip::Duration() const {
  if (length > 0) return length;
  // Sprites and tracks run side by side, so the longer one decides: 4 sprites at 0.1 s and a last
  // key at 0.5 s give 0.5 s.
  float d = static_cast<float>(sprites.size()) * frameTime;
  for (const AnimationTrack& t : tracks)
    if (!t.keys.empty()) d = std::max(d, t.keys.back().time);
  return d;
}

bool FieldCodec<AnimationClip>::Read(const Json& j, AnimationClip& out) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
  AnimationClip clip;
  clip.name = j["name"].get<std::string>();
  if (j.contains("length") && (!FieldCodec<float>::Read(j["length"], clip.length) || clip.length < 0))
    return false;
  if (j.contains("loop") && !FieldCodec<bool>::Read(j["loop"], clip.loop)) return false;
  if (j.contains("sprites") && !FieldCodec<std::vector<Sprite>>::Read(j["sprites"], clip.sprites))
    return false;
  if (j.contains("frameTime") &&
      (!FieldCodec<float>::Read(j["frameTime"], clip.frameTime) || clip.frameTime <= 0))
    return false;
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) return false;
    for (const Json& t : j["tracks"]) {
      AnimationTrack track;
      if (!ReadTrack(t, track)) return false;
      clip.tracks.push_back(std::move(track));
    }
  }
  out = std::move(clip);
  return true;
}

Json FieldCodec<AnimationClip>::Write(const AnimationClip& v) {
  Json tracks = Json::array();
  for (const AnimationTrack& t : v.tracks) {
    // Only "color" uses the fourth component; for the others it is left out.
    const int n = t.property == "color" ? 4 : 3;
    Json keys = Json::array();
    for (const AnimationKey& k : t.keys) {
      Json key = Json::array({k.time});
      for (int i = 0; i < n; ++i) key.push_back(k.value[i]);
      keys.push_back(std::move(key));
    }
    tracks.push_back({{"target", t.target}, {"property", t.property}, {"keys", std::move(keys)}});
  }
  return {{"name", v.name},           {"length", v.length},
          {"loop", v.loop},           {"sprites", FieldCodec<std::vector<Sprite>>::Write(v.sprites)},
          {"frameTime", v.frameTime}, {"tracks", std::move(tracks)}};
}

}  // namespace engine
