/*
 * Swaps one tween for another that starts at the group's current alpha and writes each value back
 * through SetAlpha.
 */
#include "engine/ui/panel_fade.h"

#include "engine/core/world.h"

namespace engine {

TweenId FadePanel(World& world, PanelGroup& group, float alpha, float seconds, TweenId running, Easing easing,
                  TweenTime time) {
  auto& tweens = world.GetSystem<TweenSystem>();
  tweens.Cancel(running);
  Tween tween;
  tween.from = group.Alpha();
  tween.to = alpha;
  tween.duration = seconds;
  tween.time = time;
  tween.easing = std::move(easing);
  tween.owner = Handle<EngineObject>(&group);
  // The group is looked up through its handle for each value, so a step does nothing once the
  // handle no longer resolves.
  tween.onValue = [target = Handle<PanelGroup>(&group)](float value) {
    if (PanelGroup* g = target.Get()) g->SetAlpha(value);
  };
  return tweens.Start(std::move(tween));
}

}  // namespace engine
