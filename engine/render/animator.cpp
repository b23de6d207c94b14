/*
 * Picks a state from the current parameter values and shows that state's sprite for the time spent
 * in it. Each update passes the frame's delta to Evaluate, which takes the first state that Holds
 * accepts, restarts or advances the state clock, turns the clock into a frame index and calls Show
 * when that index changes. The parameters are the only input: setters just store values, and the
 * effect appears at the next Evaluate.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// Fills a local state and moves it out at the end, so a failed read leaves `out` untouched.
// Without "when" the condition list stays empty, which makes the state always hold.
bool FieldCodec<AnimatorState>::Read(const Json& j, AnimatorState& out) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
  AnimatorState s;
  s.name = j["name"].get<std::string>();
  if (j.contains("sprites") && !FieldCodec<std::vector<Sprite>>::Read(j["sprites"], s.sprites)) return false;
  if (j.contains("frameTime") && (!FieldCodec<float>::Read(j["frameTime"], s.frameTime) || s.frameTime <= 0))
    return false;
  if (j.contains("loop") && !FieldCodec<bool>::Read(j["loop"], s.loop)) return false;
  if (j.contains("when")) {
    if (!j["when"].is_array()) return false;
    for (const Json& c : j["when"]) {
      if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string()) return false;
      AnimatorCondition cond;
      cond.parameter = c["parameter"].get<std::string>();
      if (c.contains("equals")) {
        if (!c["equals"].is_boolean()) return false;
        cond.equals = c["equals"].get<bool>();
      }
      if (c.contains("greater")) {
        if (!c["greater"].is_number()) return false;
        cond.greater = c["greater"].get<float>();
      }
      if (c.contains("less")) {
        if (!c["less"].is_number()) return false;
        cond.less = c["less"].get<float>();
      }
      s.when.push_back(std::move(cond));
    }
  }
  out = std::move(s);
  return true;
}

Json FieldCodec<AnimatorState>::Write(const AnimatorState& v) {
  Json when = Json::array();
  for (const AnimatorCondition& c : v.when) {
    Json jc = {{"parameter", c.parameter}};
    // Only limits that are set are written, so a missing one reads back as unset and not as false
    // or 0.
    if (c.equals) jc["equals"] = *c.equals;
    if (c.greater) jc["greater"] = *c.greater;
    if (c.less) jc["less"] = *c.less;
    when.push_back(std::move(jc));
  }
  return {{"name", v.name},
          {"sprites", FieldCodec<std::vector<Sprite>>::Write(v.sprites)},
          {"frameTime", v.frameTime},
          {"loop", v.loop},
          {"when", std::move(when)}};
}

// The JSON type fixes the kind of each parameter: "Speed": 0 declares a float and "Running": false
// a bool. The setters then refuse a value of the other kind, so the kind given here decides which
// one works.
bool FieldCodec<AnimatorParameters>::Read(const Json& j, AnimatorParameters& out) {
  if (!j.is_object()) return false;
  AnimatorParameters values;
  for (const auto& [name, value] : j.items()) {
    if (value.is_boolean())
      values[name] = value.get<bool>();
    else if (value.is_number())
      values[name] = value.get<float>();
    else
      return false;
  }
  out = std::move(values);
  return true;
}

Json FieldCodec<AnimatorParameters>::Write(const AnimatorParameters& v) {
  Json j = Json::object();
  for (const auto& [name, value] : v) {
    if (const bool* b = std::get_if<bool>(&value))
      j[name] = *b;
    else
      j[name] = std::get<float>(value);
  }
  return j;
}

bool Animator::HasParameter(std::string_view name) const {
  return parameters.find(name) != parameters.end();
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = parameters.find(name);
  if (it == parameters.end() || !std::holds_alternative<bool>(it->second)) {
    log::Warning("Animator has no bool parameter {}", name);
    return;
  }
  it->second = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  auto it = parameters.find(name);
  if (it == parameters.end() || !std::holds_alternative<float>(it->second)) {
    log::Warning("Animator has no float parameter {}", name);
    return;
  }
  it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = parameters.find(name);
  const bool* b = it == parameters.end() ? nullptr : std::get_if<bool>(&it->second);
  return b && *b;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = parameters.find(name);
  const float* f = it == parameters.end() ? nullptr : std::get_if<float>(&it->second);
  return f ? *f : 0.f;
}

const std::string& Animator::CurrentState() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return _current >= 0 ? states[static_cast<size_t>(_current)].name : kNone;
}

// All conditions must hold, so an empty list does. An undeclared parameter fails its condition,
// and so does a limit meant for the other kind: "equals" on a float, or "greater" or "less"
// without "equals" on a bool. A condition with no limits only asks that the parameter exists.
bool Animator::Holds(const AnimatorState& state) const {
  for (const AnimatorCondition& c : state.when) {
    auto it = parameters.find(c.parameter);
    if (it == parameters.end()) return false;
    if (const bool* b = std::get_if<bool>(&it->second)) {
      if (c.equals && *b != *c.equals) return false;
      if ((c.greater || c.less) && !c.equals) return false;
    } else {
      const float f = std::get<float>(it->second);
      if (c.equals) return false;
      // Written as a negated comparison so that a NaN value fails the condition instead of passing
      // it.
      if (c.greater && !(f > *c.greater)) return false;
      if (c.less && !(f < *c.less)) return false;
    }
  }
  return true;
}

void Animator::Evaluate(double deltaSeconds) {
  int chosen = -1;
  for (size_t i = 0; i < states.size(); ++i)
    if (Holds(states[i])) {
      chosen = static_cast<int>(i);
      break;
    }
  // A new state starts at time 0 without this call's delta, so its first sprite gets its full
  // time. Frame -1 matches no index, which forces a Show even when the old state stood on the same
  // frame number.
  if (chosen != _current) {
    _current = chosen;
    _stateTime = 0;
    _shownFrame = -1;
  } else {
    _stateTime += deltaSeconds;
  }
  // With no state holding, the renderer keeps the sprite it last got.
  if (_current < 0) return;
  const AnimatorState& state = states[static_cast<size_t>(_current)];
  if (state.sprites.empty()) return;
  const size_t count = state.sprites.size();
  // Frame times are floats and elapsed time a double sum: the tolerance keeps 0.1 s on frame 1, not 0.
  // A zero frame time gives infinity: no frame index, so the first frame.
  size_t frame = CheckedTruncate<size_t>(_stateTime / state.frameTime + 1e-6).value_or(0);
  // With 3 sprites, a raw index of 4 shows sprite 1 when looping and stays on sprite 2 otherwise.
  frame = state.loop ? frame % count : std::min(frame, count - 1);
  // The renderer is touched only when the index changes, not on every update.
  if (static_cast<int>(frame) == _shownFrame) return;
  _shownFrame = static_cast<int>(frame);
  Show(state.sprites[frame]);
}

// The state's own sprite is resolved first, so the image travels with the copy the renderer gets.
void Animator::Show(const Sprite& sprite) {
  sprite.Resolve(GetWorld().Resources());
  // The lookup is repeated only while the handle is empty; without a SpriteRenderer the frame
  // still counts as shown.
  if (!_renderer) _renderer = Owner().GetComponent<SpriteRenderer>();
  if (SpriteRenderer* r = _renderer.Get()) r->SetSprite(sprite);
}

void Animator::OnUpdate() {
  const Time& t = GetWorld().time();
  Evaluate(unscaledTime ? t.UnscaledDeltaTime() : t.DeltaTime());
}

}  // namespace engine
