#pragma once
// Motion on the level's elements that play itself does not make: a sparkle crossing each diamond now
// and then, bubbles rising from fire and poison, small waves sliding on every pool's surface, streaks
// of air travelling up wind zones, a flickering spark where a light beam hits, a glow on a gate while
// its character stands in it, a fountain of sparkles from both gates once both are in, and a taken
// diamond's spark flying to the score counter. The effects are
// objects of their own beside the elements (never their children, so nothing that looks through an
// element's parts meets them), follow the elements they belong to, and go when those go. They have no
// bodies and change nothing of the elements.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class World;
}

namespace confluence {

/// Brightness (0..1) of an effect that shows for `showSeconds` out of every `cycleSeconds`, rising and
/// falling smoothly, at `seconds` into its cycle (any real number, negative too).
float PulseBrightness(double seconds, double cycleSeconds, double showSeconds);

/// A point of a taken diamond's flight from `from` to the score counter at `to`, `f` (0..1) of the way.
engine::Vec2 FlightPoint(engine::Vec2 from, engine::Vec2 to, float f);

class ElementEffects : public engine::Behaviour {
 public:
  /// The effects made so far, with the elements they follow.
  struct State;

 protected:
  void OnUpdate() override;

 private:
  void FindNewElements();
  std::shared_ptr<State> _state;
};

ElementEffects& BuildElementEffects(engine::World& world);

}  // namespace confluence
