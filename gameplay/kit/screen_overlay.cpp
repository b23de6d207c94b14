/*
 * Shows points, level name, pause screen and fades, skipping whichever element is not set. Alpha 0
 * leaves the view clear and 1 covers it; both fades run through FadeTo, which keeps the latest one
 * in _fade.
 */
#include "gameplay/kit/screen_overlay.h"

#include "engine/core/world.h"
#include "engine/ui/panel_fade.h"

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
  // A fade still running would go on changing the alpha and uncover the screen again.
  GetWorld().GetSystem<engine::TweenSystem>().Cancel(_fade);
  group->SetAlpha(1);
}

void ScreenOverlay::FadeTo(float alpha, float seconds) {
  engine::PanelGroup* group = fader.Get();
  if (!group) return;
  // The previous fade is handed over and the new one kept, so CoverScreen cancels the current
  // fade.
  _fade = engine::FadePanel(GetWorld(), *group, alpha, seconds, _fade);
}

}  // namespace kit
