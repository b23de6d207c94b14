// The map editor's status bar (see map_editor_panels.h): one line along the bottom of the map view with
// what the editor reads under the pointer and about the map (Tesk::StatusText). It shows with the default
// layout and goes behind the dialogs, as the palette does.

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/map_status_line.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace confluence {

using namespace engine;

namespace {

constexpr Vec2 kBarSize{940, 36};

class StatusBarLine : public Behaviour {
 public:
  Handle<WorldObject> bar;
  Handle<Text> line;
  Handle<Tesk::MapEditorUIManager> screen;

 protected:
  void OnUpdate() override {
    WorldObject* card = bar.Get();
    const Tesk::MapEditorUIManager* s = screen.Get();
    if (!card || !s) return;
    const WorldObject* palette = s->objectsPanel.Get();
    const bool shown = palette && palette->ActiveSelf();
    if (card->ActiveSelf() != shown) card->SetActive(shown);
    if (!shown) return;
    std::string text = Tesk::StatusText(Tesk::ReadMapStatus(GetWorld()));
    if (Text* t = line.Get(); t && t->GetText() != text) t->SetText(std::move(text));
  }
};

}  // namespace

void BuildMapEditorStatusBar(World& world, WorldObject& canvas, Tesk::MapEditorUIManager& screen) {
  RectTransform& bar = ui::Card(world, canvas, "StatusBar", {0, 0}, kBarSize, {0, 0}, ui::kGlass);
  bar.pivot = {0, 0};
  bar.SetAnchoredPosition({ui::kMargin / 2, ui::kMargin / 2});
  Text& line = editor_ui::Caption(world, bar.Owner(), "StatusText", "", {0, 0.5f},
                                  {kBarSize.x - 32, kBarSize.y}, {16, 0}, ui::kInk);
  line.fontSize = editor_ui::kSmallText;
  auto& status = canvas.AddComponent<StatusBarLine>();
  status.bar = &bar.Owner();
  status.line = &line;
  status.screen = &screen;
}

}  // namespace confluence
