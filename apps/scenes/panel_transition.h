#pragma once
// How a panel appears: whenever its object is shown (made active) its panel group fades in from
// transparent, and its card, when it has one, rises the last few units into place, so a screen never
// jumps into view. Both run on real time, so panels shown while the game is paused (the pause screen,
// a message) still move. Hiding is left to whoever hides the panel.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/tween.h"

namespace engine {
class RectTransform;
}

namespace confluence {

class PanelTransition : public engine::Behaviour {
 public:
  /// Seconds of the fade (and the rise).
  float seconds = 0.25f;
  /// The card that rises; none for a fade alone.
  engine::Handle<engine::RectTransform> card;
  /// Canvas units the card starts below its place.
  float rise = 36;

  /// Sets the card, remembering where it belongs.
  void SetCard(engine::RectTransform& rect);

 protected:
  /// Makes the panel transparent at once; the fade starts after this frame's updates, so the scene can
  /// still set the duration and the card of a panel it has just made.
  void OnEnabled() override;
  void OnLateUpdate() override;

 private:
  void Start();

  bool _pending = false;
  engine::Vec2 _cardHome{0, 0};
  engine::TweenId _fade = 0;
  engine::TweenId _slide = 0;
};

/// Slows towards the end: the shape of every transition of the interface.
float EaseOutCubic(float t);

}  // namespace confluence
