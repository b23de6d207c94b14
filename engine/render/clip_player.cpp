/*
 * Plays one clip at a time on its object: sprites go to the object's own renderer, tracks to
 * objects found by name path below it. Play applies the clip at time 0, then each update calls
 * Advance, which wraps the clock for a loop or stops at the end, and passes the clip time to
 * Apply. The playing state is just an index into clips, -1 for none, and the elapsed time.
 */
#include "engine/render/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Descends one name per level, taking the first child that matches, and gives null as soon as a
// part is missing. An empty path never enters the loop and yields the root itself.
WorldObject* FindByPath(WorldObject& root, const std::string& path) {
  WorldObject* at = &root;
  size_t begin = 0;
  while (at && begin < path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view part(path.data() + begin, end - begin);
    WorldObject* next = nullptr;
    for (WorldObject* child : at->transform().Children())
      if (child->Name() == part) {
        next = child;
        break;
      }
    at = next;
    begin = end + 1;
  }
  return at;
}

// Linear between the keys around `time`; before the first or after the last key, that key's value.
void Sample(const AnimationTrack& track, float time, float (&out)[4]) {
  // The track needs at least one key, sorted by time; reading a clip from JSON ensures both.
  const auto& keys = track.keys;
  // Finds the first key later than `time`, so among keys at the same time the last one counts.
  // Halfway between values 30 and -30, f is 0.5 and the result 0.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const AnimationKey& k) { return t < k.time; });
  if (after == keys.begin()) {
    std::copy_n(keys.front().value, 4, out);
    return;
  }
  if (after == keys.end()) {
    std::copy_n(keys.back().value, 4, out);
    return;
  }
  const AnimationKey& a = *(after - 1);
  const AnimationKey& b = *after;
  const float span = b.time - a.time;
  const float f = span > 0 ? (time - a.time) / span : 1.f;
  for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

}  // namespace

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) {
    log::Warning("Clip {} not found on {}", name, HasOwner() ? Owner().Name() : std::string());
    return false;
  }
  // Kept as an index, so reordering or shrinking clips during playback changes what it refers to.
  _playing = static_cast<int>(clip - clips.data());
  _time = 0;
  Apply(*clip, 0);
  return true;
}

void ClipPlayer::Stop() {
  // The object keeps the pose and sprite last applied.
  _playing = -1;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return _playing >= 0 && clips[static_cast<size_t>(_playing)].name == name;
}

void ClipPlayer::Advance(double deltaSeconds) {
  if (_playing < 0) return;
  const AnimationClip& clip = clips[static_cast<size_t>(_playing)];
  _time += deltaSeconds;
  const double duration = clip.Duration();
  // A time of 1.2 s in a 0.5 s loop samples at 0.2 s. A loop of zero duration must not reach fmod,
  // which would give NaN; it is applied once below and ends.
  if (clip.loop && duration > 0) {
    Apply(clip, static_cast<float>(std::fmod(_time, duration)));
  } else if (_time >= duration) {
    // Applies the exact end, so a long frame that jumps past it still leaves the final pose.
    Apply(clip, static_cast<float>(duration));
    _playing = -1;
  } else {
    Apply(clip, static_cast<float>(_time));
  }
}

void ClipPlayer::Apply(const AnimationClip& clip, float time) {
  if (!clip.sprites.empty()) {
    // The small tolerance in the index keeps a time on a frame boundary from rounding down to the
    // previous frame. The last sprite stays while longer tracks finish.
    const size_t count = clip.sprites.size();
    // Past the range of an index (a zero frame time) is past the last frame.
    const size_t frame = std::min(
        CheckedTruncate<size_t>(std::max(0.f, time) / clip.frameTime + 1e-5f).value_or(count - 1), count - 1);
    if (auto* r = Owner().GetComponent<SpriteRenderer>()) r->SetSprite(clip.sprites[frame]);
  }
  for (const AnimationTrack& track : clip.tracks) {
    WorldObject* target = FindByPath(Owner(), track.target);
    // A track whose target is missing is skipped, and the others still play.
    if (!target) continue;
    float v[4];
    Sample(track, time, v);
    Transform& t = target->transform();
    if (track.property == "localPosition")
      t.SetLocalPosition({v[0], v[1], v[2]});
    else if (track.property == "localEulerAngles")
      t.SetLocalEulerAngles({v[0], v[1], v[2]});
    else if (track.property == "localScale")
      t.SetLocalScale({v[0], v[1], v[2]});
    else if (auto* r = target->GetComponent<SpriteRenderer>())
      r->color = {v[0], v[1], v[2], v[3]};
  }
}

void ClipPlayer::OnStart() {
  // A clip that is already playing takes precedence over the default one.
  if (!defaultClip.empty() && _playing < 0) Play(defaultClip);
}

void ClipPlayer::OnUpdate() {
  const Time& t = GetWorld().time();
  Advance(unscaledTime ? t.UnscaledDeltaTime() : t.DeltaTime());
}

}  // namespace engine
