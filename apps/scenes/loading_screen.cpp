#include "apps/scenes/loading_screen.h"

#include <algorithm>

#include "apps/scenes/pulsing_dots.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/ui/panel_fade.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/meko_game_events.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.45f;
constexpr Vec2 kBarSize{520, 18};
// How fast the bar's fill catches up with the load, per second of real time: quick enough to reach the
// end before the screen goes, slow enough that a load of a few frames still reads as progress.
constexpr float kBarCatchUp = 10;

// Covers the screen while a level loads and lifts when it stands. A small level loads within the
// click that asked for it, before anything is drawn again, so the curtain also drops the moment a level
// starts: the level always appears by the curtain lifting. It only ever changes its own panel group's
// opacity, so it keeps running while it is transparent.
class LoadingCurtain : public Behaviour {
 public:
  Handle<PanelGroup> group;

 protected:
  void OnEnabled() override {
    Meko_gameEvents::Of(GetWorld()).OnLevelActualStarted.Subscribe(this, &LoadingCurtain::LevelStarted);
  }
  void OnDisabled() override {
    Meko_gameEvents::Of(GetWorld()).OnLevelActualStarted.Unsubscribe(this, &LoadingCurtain::LevelStarted);
  }
  void OnLateUpdate() override {
    PanelGroup* g = group.Get();
    if (!g) return;
    const bool covered = Covered();
    auto& tweens = GetWorld().GetSystem<TweenSystem>();
    if (covered) {
      Drop();
    } else if (g->Alpha() > 0 && !tweens.IsRunning(_lift)) {
      _lift = FadePanel(GetWorld(), *g, 0, kLiftSeconds, _lift, &EaseLift);
    }
    g->interactable = g->blocksInput = covered;
  }

 private:
  static float EaseLift(float t) { return t * t; }

  void LevelStarted(levelEndType) { Drop(); }

  void Drop() {
    GetWorld().GetSystem<TweenSystem>().Cancel(_lift);
    if (PanelGroup* g = group.Get()) g->SetAlpha(1);
  }

  bool Covered() const {
    LevelController* levels = LevelController::Instance(GetWorld());
    if (!levels) return false;
    const WorldObject* screen = levels->LoadingScreen.Get();
    return (screen && screen->ActiveSelf()) || levels->LoadProgress() < 1;
  }

  TweenId _lift = 0;
};

// The loading bar: its fill follows the map load's progress, starting empty each time it shows.
class LoadingBar : public Behaviour {
 public:
  Handle<RectTransform> fill;

 protected:
  void OnEnabled() override {
    _shown = 0;
    Apply();
  }
  void OnUpdate() override {
    LevelController* levels = LevelController::Instance(GetWorld());
    const float target = levels ? levels->LoadProgress() : 1;
    const auto step = static_cast<float>(GetWorld().time().UnscaledDeltaTime()) * kBarCatchUp;
    _shown = std::min(target, _shown + std::max(step * (target - _shown), 0.005f));
    Apply();
  }

 private:
  void Apply() {
    if (RectTransform* f = fill.Get()) f->sizeDelta.x = std::max(kBarSize.y, kBarSize.x * _shown);
  }

  float _shown = 0;
};

WorldObject& Indicator(World& world, WorldObject& screen, const char* name, const char* line) {
  WorldObject& indicator = ui::Fill(world, screen, name).Owner();
  ui::LabelAt(world, indicator, "Line", line, ui::kBodySize, {0.5f, 0.5f}, {900, 40}, {0, -40}, ui::kSoftInk);
  BuildPulsingDots(world, indicator, {0.5f, 0.5f}, {0, -90}, ui::kInk);
  indicator.SetActive(false);
  return indicator;
}

}  // namespace

WorldObject& BuildLoadingScreen(World& world, WorldObject& canvas, LevelController& levels,
                                MultiplayerHandler& handler) {
  WorldObject& curtain = ui::Fill(world, canvas, "LoadingCurtain").Owner();
  auto& curtainGroup = curtain.AddComponent<PanelGroup>();
  curtainGroup.SetShown(false);
  ui::Backdrop(world, curtain);
  curtain.AddComponent<LoadingCurtain>().group = &curtainGroup;

  WorldObject& screen = ui::Panel(world, canvas, "LoadingScreen", {0, 0, 0, 0});
  Text& title =
      ui::LabelAt(world, screen, "LevelTitle", "", ui::kHeadingSize, {0.5f, 0.5f}, {900, 70}, {0, 80});
  handler.titleTextArr.emplace_back(&title);

  WorldObject& level = ui::Fill(world, screen, "LoadingLevelIndicator").Owner();
  ui::LabelAt(world, level, "Line", "Loading", ui::kBodySize, {0.5f, 0.5f}, {600, 40}, {0, 14}, ui::kSoftInk);
  RectTransform& track = ui::Place(world, level, "Bar", {0.5f, 0.5f}, kBarSize, {0, -36});
  auto& trackImage = track.Owner().AddComponent<UiImage>();
  trackImage.color = {1, 1, 1, 0.16f};
  trackImage.cornerRadius = kBarSize.y / 2;
  RectTransform& fill =
      CreateElement(world, "Fill", track.Owner(), {0, 0}, {0, 1}, {0, 0.5f}, {kBarSize.y, 0}, {0, 0});
  auto& fillImage = fill.Owner().AddComponent<UiImage>();
  fillImage.color = ui::kAccent;
  fillImage.cornerRadius = kBarSize.y / 2;
  level.AddComponent<LoadingBar>().fill = &fill;

  levels.LoadingScreen = &screen;
  levels.LoadingLevelIndicator = &level;
  levels.LoadingPeerDataIndicator =
      &Indicator(world, screen, "LoadingPeerDataIndicator", "Waiting for the other player");
  levels.WaitingForSyncIndicator = &Indicator(world, screen, "WaitingForSyncIndicator", "Getting in step");
  return curtain;
}

}  // namespace confluence
