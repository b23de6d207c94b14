#include "gameplay/kit/screen_overlay.h"

#include "engine/core/world.h"

namespace kit {

void ScreenOverlay::RefreshPoints(int points) {
  if (engine::Text* text = pointsText.Get()) text->SetText(std::to_string(points));
}

void ScreenOverlay::SetPause(bool shown) {
  if (engine::WorldObject* screen = pauseScreen.Get()) screen->SetActive(shown);
}

bool ScreenOverlay::PauseScreenShown() const {
  const engine::WorldObject* screen = pauseScreen.Get();
  return screen && screen->ActiveSelf();
}

void ScreenOverlay::SetLevelName(const std::string& name) {
  if (engine::Text* text = levelText.Get()) text->SetText(name);
}

void ScreenOverlay::FadeIn(float seconds) {
  FadeTo(0, seconds);
}

void ScreenOverlay::FadeOut(float seconds) {
  FadeTo(1, seconds);
}

void ScreenOverlay::CoverScreen() {
  engine::PanelGroup* group = fader.Get();
  if (!group) return;
  GetWorld().GetSystem<engine::TweenSystem>().Cancel(_fade);
  group->SetAlpha(1);
}

void ScreenOverlay::FadeTo(float alpha, float seconds) {
  engine::PanelGroup* group = fader.Get();
  if (!group) return;
  auto& tweens = GetWorld().GetSystem<engine::TweenSystem>();
  tweens.Cancel(_fade);
  engine::Tween tween;
  tween.from = group->Alpha();
  tween.to = alpha;
  tween.duration = seconds;
  tween.time = engine::TweenTime::Unscaled;
  tween.owner = engine::Handle<engine::EngineObject>(group);
  tween.onValue = [target = fader](float value) {
    if (engine::PanelGroup* g = target.Get()) g->SetAlpha(value);
  };
  _fade = tweens.Start(std::move(tween));
}

}  // namespace kit
