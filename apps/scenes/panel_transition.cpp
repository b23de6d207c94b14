/*
 * Enabling a panel hides it and sets a flag; the next late update clears the flag and starts the
 * fade and the slide. The ids of both are kept, so showing a panel again halfway replaces the
 * running movement.
 */
#include "apps/scenes/panel_transition.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/ui/panel_fade.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"

namespace confluence {

using namespace engine;

// Maps 0 to 0 and 1 to 1; halfway through, the value is already 1 - 0.125 = 0.875.
float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

void PanelTransition::SetCard(RectTransform& rect) {
  card = &rect;
  // Call this while the card is at rest: a position read during a slide would become its home.
  _cardHome = rect.AnchoredPosition();
}

void PanelTransition::OnEnabled() {
  if (PanelGroup* group = Owner().GetComponent<PanelGroup>()) group->SetAlpha(0);
  _pending = true;
}

void PanelTransition::OnLateUpdate() {
  if (!_pending) return;
  _pending = false;
  Start();
}

void PanelTransition::Start() {
  World& world = GetWorld();
  if (PanelGroup* group = Owner().GetComponent<PanelGroup>()) {
    _fade = FadePanel(world, *group, 1, seconds, _fade, &EaseOutCubic);
  }
  RectTransform* rect = card.Get();
  if (!rect) return;
  auto& tweens = world.GetSystem<TweenSystem>();
  // Otherwise two slides would write the same position.
  tweens.Cancel(_slide);
  Tween slide;
  slide.from = -rise;
  slide.to = 0;
  slide.duration = seconds;
  slide.time = TweenTime::Unscaled;
  slide.easing = &EaseOutCubic;
  slide.owner = Handle<EngineObject>(rect);
  slide.onValue = [target = Handle<RectTransform>(rect), home = _cardHome](float offset) {
    if (RectTransform* r = target.Get()) r->SetAnchoredPosition({home.x, home.y + offset});
  };
  _slide = tweens.Start(std::move(slide));
}

}  // namespace confluence
