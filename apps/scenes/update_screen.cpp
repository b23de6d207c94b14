#include "apps/scenes/update_screen.h"

#include "apps/scenes/pulsing_dots.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/panel_fade.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "session/game_updater.h"

namespace confluence {

using namespace engine;

namespace {

constexpr float kFadeOutSeconds = 0.45f;

// The updater hides its panel in one step; this turns that step into a fade. It runs after the
// updater's routine in the frame the panel was hidden, so the screen never shows a frame without it.
class UpdateScreenFade : public Behaviour {
 public:
  Handle<GameUpdater> updater;

 protected:
  void OnLateUpdate() override {
    GameUpdater* u = updater.Get();
    if (_faded || !u || !u->IsComplete()) return;
    _faded = true;
    PanelGroup* group = u->_myCg.Get();
    if (!group) return;
    group->SetAlpha(1);
    FadePanel(GetWorld(), *group, 0, kFadeOutSeconds, 0);
  }

 private:
  bool _faded = false;
};

}  // namespace

GameUpdater& BuildUpdateScreen(World& world, WorldObject& canvas) {
  WorldObject& screen = ui::Fill(world, canvas, "UpdateScreen").Owner();
  auto& group = screen.AddComponent<PanelGroup>();
  ui::Backdrop(world, screen);
  ui::TitleArt(world, screen);
  ui::Tagline(world, screen);
  ui::LabelAt(world, screen, "Status", "Getting the levels ready", ui::kBodySize, {0.5f, 0}, {800, 40},
              {0, 150}, ui::kSoftInk);
  BuildPulsingDots(world, screen, {0.5f, 0}, {0, 116}, ui::kInk);
  WorldObject& editorText = ui::LabelAt(world, screen, "EditorModeText", "Installing the shipped levels",
                                        ui::kCaptionSize, {0.5f, 0}, {800, 30}, {0, 70}, ui::kSoftInk)
                                .Owner();

  auto& updater = screen.AddComponent<GameUpdater>();
  updater._myCg = &group;
  updater.editorModeTextGo = &editorText;
  screen.AddComponent<UpdateScreenFade>().updater = &updater;
  return updater;
}

}  // namespace confluence
