#pragma once
// Chooses what the object's SpriteRenderer shows from named bool and float parameters. The states come
// from the template, tried in order; the first whose conditions all hold plays (a state without
// conditions always holds, so put the default last):
//   {"type": "Animator", "parameters": {"Running": false, "Grounded": true, "Speed": 0},
//    "states": [{"name": "Run", "sprites": ["Art/Pyrok/run0", "Art/Pyrok/run1"], "frameTime": 0.1,
//                "loop": true, "when": [{"parameter": "Running", "equals": true},
//                                       {"parameter": "Speed", "greater": 0.1}]},
//               {"name": "Idle", "sprites": ["Art/Pyrok/idle"]}]}
// A condition on a float uses "greater" and/or "less" (strict); on a bool, "equals".

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codec_fwd.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer;

struct AnimatorCondition {
  std::string parameter;
  std::optional<bool> equals;
  std::optional<float> greater;
  std::optional<float> less;
};

struct AnimatorState {
  std::string name;
  std::vector<Sprite> sprites;
  /// Seconds per sprite.
  float frameTime = 0.1f;
  /// Start over after the last sprite; otherwise stay on it.
  bool loop = true;
  std::vector<AnimatorCondition> when;
};

/// Parameter values: a bool or a float.
using AnimatorValue = std::variant<bool, float>;
using AnimatorParameters = std::map<std::string, AnimatorValue, std::less<>>;

template <>
struct FieldCodec<AnimatorState> {
  static constexpr const char* kTypeName = "animator state";
  static bool Read(const Json& j, AnimatorState& out);
  static Json Write(const AnimatorState& v);
};

template <>
struct FieldCodec<AnimatorParameters> {
  static constexpr const char* kTypeName = "object of parameter names to bool or number";
  static bool Read(const Json& j, AnimatorParameters& out);
  static Json Write(const AnimatorParameters& v);
};

class Animator : public Behaviour {
 public:
  /// The declared parameters and their current values (a template gives the starting values).
  AnimatorParameters parameters;
  std::vector<AnimatorState> states;
  /// Advance with unscaled time (animations that play while the game is paused).
  bool unscaledTime = false;

  bool HasParameter(std::string_view name) const;
  /// Setting an undeclared parameter, or one of the other kind, is ignored with a warning.
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  /// Undeclared parameters read as false / 0.
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  /// Name of the state playing now ("" when none holds or there are no states).
  const std::string& CurrentState() const;
  /// Re-evaluates the states and shows the current sprite now (normally done every frame update).
  void Evaluate(double deltaSeconds);

 protected:
  void OnUpdate() override;

 private:
  bool Holds(const AnimatorState& state) const;
  void Show(const Sprite& sprite);

  int _current = -1;
  int _shownFrame = -1;
  double _stateTime = 0;
  Handle<SpriteRenderer> _renderer;
};

}  // namespace engine
