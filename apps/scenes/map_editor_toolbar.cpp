// The options bars and the settings button of the map editor (see map_editor_panels.h).

#include <functional>

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/edit_history.h"
#include "editor/map_editor_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace confluence {

using namespace engine;
using Tesk::MapEditorUIManager;

namespace {

constexpr Vec2 kToggleSize{118, 46};
// Distance between the left edges of neighbouring slots: 118 for the button and a gap of 6.
constexpr float kStep = 124;

// Captions carry their key ("Delete (X)"): set smaller where one would not fit its button, between the
// pill's round ends.
void FitCaptions(WorldObject& control) {
  for (Text* text : control.GetComponentsInChildren<Text>(true)) {
    text->shrinkToFit = 0.5f;
    // Only a caption stretched across its parent is narrowed. There sizeDelta.x is added to the
    // anchored width, so -46 / 2 = -23 leaves 95 of a 118 wide button; on a caption of fixed width
    // the same value would replace the width itself.
    if (auto* rect = text->Owner().GetComponent<RectTransform>();
        rect && rect->anchorMax.x > rect->anchorMin.x)
      rect->sizeDelta.x = -kToggleSize.y / 2;
  }
}

// Undo and redo are offered only while there is something to undo or redo.
class HistoryButtons : public Behaviour {
 public:
  Handle<Button> undo;
  Handle<Button> redo;

 protected:
  // Polls the history on each update, so the buttons follow every change without subscribing to
  // anything. With no history in the world both are disabled.
  void OnUpdate() override {
    const Tesk::EditHistory* history = Tesk::EditHistory::Of(GetWorld());
    if (Button* b = undo.Get()) b->interactable = history && history->CanUndo();
    if (Button* b = redo.Get()) b->interactable = history && history->CanRedo();
  }
};

// Any click on a state toggle asks for its state; the screen lights the toggle that matches.
Toggle& Mode(World& world, WorldObject& bar, const char* name, const char* caption, int slot,
             MapEditorUIManager& screen, void (MapEditorUIManager::*action)()) {
  // Slots count from 0 at the left: slot 2 starts at 20 + 124 * 2 = 268.
  Toggle& toggle = editor_ui::StateToggle(world, bar, name, caption, {0, 0.5f}, kToggleSize,
                                          {20 + kStep * static_cast<float>(slot), 0});
  FitCaptions(toggle.Owner());
  Handle<MapEditorUIManager> target(&screen);
  // The new toggle value is ignored, so clicking a toggle that is already lit asks for the same
  // state again. The handle is resolved at each click, which makes a click after the screen is
  // gone do nothing.
  toggle.onValueChanged.Subscribe(Event<bool>::Handler::Of(&toggle, [target, action](bool) {
    if (MapEditorUIManager* s = target.Get()) (s->*action)();
  }));
  return toggle;
}

// Takes two slots, `slot` and the next, and shifts both by 16 to set them apart from the mode
// toggles. For slot 3, undo starts at 20 + 372 + 16 = 408 and redo at 532.
void HistoryPair(World& world, WorldObject& bar, int slot) {
  auto& buttons = bar.AddComponent<HistoryButtons>();
  const float x = 20 + kStep * static_cast<float>(slot) + 16;
  Button& undo =
      ui::PillButton(world, bar, "UndoButton", "Undo (Ctrl+Z)", ui::kCalm, {0, 0.5f}, kToggleSize, {x, 0});
  Button& redo = ui::PillButton(world, bar, "RedoButton", "Redo (Ctrl+Y)", ui::kCalm, {0, 0.5f}, kToggleSize,
                                {x + kStep, 0});
  FitCaptions(undo.Owner());
  FitCaptions(redo.Owner());
  buttons.undo = &undo;
  buttons.redo = &redo;
  // The history is looked up at the click through the component's world, so the button holds no
  // pointer to it.
  ui::OnClick(undo, buttons, [](HistoryButtons& b) {
    if (Tesk::EditHistory* h = Tesk::EditHistory::Of(b.GetWorld())) h->Undo();
  });
  ui::OnClick(redo, buttons, [](HistoryButtons& b) {
    if (Tesk::EditHistory* h = Tesk::EditHistory::Of(b.GetWorld())) h->Redo();
  });
}

// `slots` counts the mode toggles plus two for undo and redo, and the final 16 matches the shift
// in HistoryPair. Five slots give 40 + 620 + 16 = 676, so redo, ending at 650, leaves 26 free on
// the right.
WorldObject& Bar(World& world, WorldObject& canvas, const char* name, int slots) {
  const float width = 40 + kStep * static_cast<float>(slots) + 16;
  RectTransform& bar = ui::Card(world, canvas, name, {0, 1}, {width, 70}, {0, 0}, ui::kGlass);
  bar.pivot = {0, 1};
  // Both bars get this same place. The settings button starts at kMargin and is 130 wide, so 150
  // leaves a gap of 20 beside it.
  bar.SetAnchoredPosition({ui::kMargin + 150, -ui::kMargin / 2});
  bar.Owner().AddComponent<PanelGroup>();
  return bar.Owner();
}

}  // namespace

// Builds both bars and hands their objects and toggles to the screen. View and Delete exist once
// per bar, as separate toggles calling the same operations.
void BuildMapEditorToolbar(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  WorldObject& simple = Bar(world, canvas, "OptionsPanelSimple", 5);
  screen.viewButton =
      &Mode(world, simple, "ViewButton", "View (V)", 0, screen, &MapEditorUIManager::ViewMode);
  screen.editButton =
      &Mode(world, simple, "EditButton", "Edit (E)", 1, screen, &MapEditorUIManager::EditMode);
  screen.deleteButton =
      &Mode(world, simple, "DeleteButton", "Delete (X)", 2, screen, &MapEditorUIManager::DeleteMode);
  HistoryPair(world, simple, 3);
  screen.optionsPanelSimple = &simple;

  WorldObject& advanced = Bar(world, canvas, "OptionsPanelAdvanced", 6);
  screen.view = &Mode(world, advanced, "View", "View (V)", 0, screen, &MapEditorUIManager::ViewMode);
  screen.move = &Mode(world, advanced, "Move", "Move (M)", 1, screen, &MapEditorUIManager::MoveMode);
  screen.rotate = &Mode(world, advanced, "Rotate", "Rotate (R)", 2, screen, &MapEditorUIManager::RotateMode);
  screen.delete_ = &Mode(world, advanced, "Delete", "Delete (X)", 3, screen, &MapEditorUIManager::DeleteMode);
  HistoryPair(world, advanced, 4);
  screen.optionsPanelAdvanced = &advanced;

  // Its 60 units of height start 5 below the top of the 70 high bars, which centres it on them.
  Button& settings = ui::PillButton(world, canvas, "SettingsButton", "Menu (Esc)", ui::kAccent, {0, 1},
                                    {130, 60}, {ui::kMargin, -ui::kMargin / 2 - 5});
  ui::OnClick(settings, screen, &MapEditorUIManager::Settings);
  screen.settingsButton = &settings.Owner();
}

}  // namespace confluence
