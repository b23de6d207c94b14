#pragma once
// What a player sees when the controlled character dies, before the restart question: the character
// flashes white and fades while sparks of its colour fly out from it, and it stands still meanwhile.
// Shown for the orchestrator's death cue time whenever a level is lost to a death it knows the cause
// of (a restart asked for from the pause screen shows nothing).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "gameplay/level_end_type.h"

namespace engine {
class SpriteRenderer;
class WorldObject;
}  // namespace engine

namespace confluence {

class DeathCue : public engine::Behaviour {
 public:
  static constexpr int kSparks = 10;

  /// True while the cue plays.
  bool Playing() const { return _left > 0; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  void Ended(levelEndType type);
  void Start(engine::WorldObject& character);
  void Clear();

  struct Spark {
    engine::Handle<engine::WorldObject> object;
    engine::Vec2 velocity;
  };
  std::vector<engine::Handle<engine::SpriteRenderer>> _body;
  std::vector<Spark> _sparks;
  double _duration = 0, _left = 0;
};

}  // namespace confluence
