// The settings menu, the new-map dialog and the controls help of the map editor (see map_editor_panels.h).

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/map_editor_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "map/quill_map_editor.h"

namespace confluence {

using namespace engine;
using Tesk::MapEditorUIManager;

namespace {

// Builds the settings menu, the new-map dialog and the controls help once and hands their panels
// and inputs to the MapEditorUIManager, whose methods the buttons call. The starting state comes
// from the QuillMapEditor when there is one: its placement method picks the lit toggle and its
// size limit bounds the sliders. After that the manager reaches the widgets through its fields, so
// a widget made here without its field being set is out of its reach.
constexpr Vec2 kMenuButton{300, 58};

// Fixed text, not drawn from the key bindings, so a changed key must be changed here too. The
// literals join into nine lines, which have to fit the 940 by 330 label in BuildControls.
constexpr const char* kControls =
    "Left click: place, pick up, select or delete, as the mode says\n"
    "Drag while placing: paint a row   Shift+drag: fill a rectangle\n"
    "Edit: drag on the grid to choose, Shift+click to add, drag the choice to move it, Delete removes it\n"
    "Delete mode: drag to erase   Left and right arrows: turn the carried object\n"
    "Right, middle or Space+left drag: move the view   Wheel: zoom at the pointer   Home: whole map\n"
    "Simple placement: V view  E edit  X delete   Advanced placement: V  M move  R rotate  X  F look at\n"
    "Ctrl+Z undo  Ctrl+Y redo  Ctrl+C copy  Ctrl+V paste at the pointer  Ctrl+D duplicate\n"
    "F5: play the map as it stands\n"
    "Escape: let go of what is in hand, then this menu";

// `action` is a member function of the manager, bound to `screen` for the click. `at` is measured
// from the middle of the card's top edge, so lower buttons have a more negative y.
Button& MenuButton(World& world, WorldObject& card, const char* name, const char* caption, Color color,
                   Vec2 at, MapEditorUIManager& screen, void (MapEditorUIManager::*action)()) {
  Button& button = ui::PillButton(world, card, name, caption, color, {0.5f, 1}, kMenuButton, at);
  ui::OnClick(button, screen, action);
  return button;
}

// `y` places the row of toggles and the caption goes 34 above it. Centres at -77 and 77 with a
// width of 146 leave 8 units between the two.
void MethodToggles(World& world, WorldObject& card, MapEditorUIManager& screen, float y) {
  editor_ui::Caption(world, card, "MethodCaption", "Placement", {0.5f, 1}, {300, 30}, {0, y + 34});
  auto& group = card.AddComponent<ToggleGroup>();
  const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(world);
  // Without an editor the simple method is shown as chosen.
  const bool advanced = editor && editor->placementMethod == Tesk::QuillMapEditor::PlacementMethod::Advanced;
  Toggle& simple =
      editor_ui::StateToggle(world, card, "SimpleMode", "Simple", {0.5f, 1}, {146, 46}, {-77, y});
  Toggle& adv =
      editor_ui::StateToggle(world, card, "AdvancedMode", "Advanced", {0.5f, 1}, {146, 46}, {77, y});
  // Here the toggle's own state is the choice, so the chosen one keeps the accent.
  for (Toggle* t : {&simple, &adv}) {
    auto* mark = dynamic_cast<UiImage*>(t->graphic.Get());
    if (mark) mark->color = {0.98f, 0.55f, 0.2f, 0.85f};
    // Half the toggle's height of 46, for round ends.
    if (mark) mark->cornerRadius = 23;
    t->SetGroup(&group);
  }
  // The states are set silently and before the handlers are subscribed, so building the menu never
  // switches the mode. The two values are opposites, which leaves exactly one toggle on.
  simple.SetIsOnWithoutNotify(!advanced);
  adv.SetIsOnWithoutNotify(advanced);
  Handle<MapEditorUIManager> target(&screen);
  // A change of choice reaches both toggles, one going off and one coming on. Acting on `on` alone
  // means that a single switch is made, by the toggle just chosen.
  simple.onValueChanged.Subscribe(Event<bool>::Handler::Of(&simple, [target](bool on) {
    if (MapEditorUIManager* s = target.Get(); s && on) s->SwitchToSimpleMode();
  }));
  adv.onValueChanged.Subscribe(Event<bool>::Handler::Of(&adv, [target](bool on) {
    if (MapEditorUIManager* s = target.Get(); s && on) s->SwitchToAdvancedMode();
  }));
  screen.simpleMode = &simple;
  screen.advancedMode = &adv;
}

// Buttons within a block are 68 apart, which leaves 10 units between heights of 58. The toggles
// need the wider space around -350, and the last button is set 86 below its neighbour to stand
// apart.
void BuildSettings(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  editor_ui::Dialog d = editor_ui::MakeDialog(world, canvas, "SettingsPanel", "Map editor", {420, 660});
  screen.settingsPanel = d.panel;
  WorldObject& card = *d.card;
  MenuButton(world, card, "NewMapButton", "New map", ui::kAccent, {0, -110}, screen,
             &MapEditorUIManager::NewMapPanel);
  MenuButton(world, card, "SaveButton", "Save map", ui::kCalm, {0, -178}, screen,
             &MapEditorUIManager::SaveMapPanel);
  MenuButton(world, card, "LoadButton", "Open map", ui::kCalm, {0, -246}, screen,
             &MapEditorUIManager::LoadMapPanel);
  MethodToggles(world, card, screen, -350);
  MenuButton(world, card, "ControlsButton", "Controls", ui::kQuiet, {0, -420}, screen,
             &MapEditorUIManager::ShowControls);
  MenuButton(world, card, "MainMenuButton", "Editor menu", ui::kQuiet, {0, -488}, screen,
             &MapEditorUIManager::MainMenu);
  MenuButton(world, card, "CloseButton", "Back to the map", ui::kGood, {0, -574}, screen,
             &MapEditorUIManager::CancelSettings);
}

// Makes two alike rows, width and height, each a slider with a field; the manager gets both parts
// of each row, the field under the name of a value label.
void BuildNewMap(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  editor_ui::Dialog d = editor_ui::MakeDialog(world, canvas, "NewMapPanel", "New map", {600, 360});
  screen.newMapPanel = d.panel;
  WorldObject& card = *d.card;
  editor_ui::Caption(world, card, "Hint", "Size in cells; the map you have open is replaced.", {0.5f, 1},
                     {520, 30}, {0, -84});
  editor_ui::SizeRow width = editor_ui::SizeSliderRow(world, card, "Width", "Width", {0, -140});
  editor_ui::SizeRow height = editor_ui::SizeSliderRow(world, card, "Height", "Height", {0, -200});
  const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(world);
  // The braces copy the rows, but the copies point to the same sliders, so the changes reach the
  // real widgets.
  for (const editor_ui::SizeRow& row : {width, height}) {
    // The limit is set before the value, so that 40 is judged against the editor's own maximum and
    // not the one the slider was made with.
    if (editor) row.slider->SetMaxValue(static_cast<float>(editor->mapMaxSize));
    row.slider->SetValue(40);
  }
  // Replaces the 40 that the loop gave both sliders, so the dialog starts out proposing a map of
  // 40 by 24.
  height.slider->SetValue(24);
  screen.widthSlider = width.slider;
  screen.widthValueLabel = width.field;
  screen.heightSlider = height.slider;
  screen.heightValueLabel = height.field;
  Button& create =
      ui::PillButton(world, card, "CreateButton", "Create", ui::kAccent, {0.5f, 0}, {200, 60}, {110, 40});
  ui::OnClick(create, screen, &MapEditorUIManager::CreateNewMap);
  Button& cancel =
      ui::PillButton(world, card, "CancelButton", "Cancel", ui::kQuiet, {0.5f, 0}, {200, 60}, {-110, 40});
  ui::OnClick(cancel, screen, &MapEditorUIManager::CancelNewMap);
}

// Uses a plain card instead of MakeDialog, so the heading and the close button are added by hand.
void BuildControls(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  // Over every other panel and independent of them: DisableAllPanels leaves it alone.
  RectTransform& card = ui::Card(world, canvas, "ControlsPanel", {0.5f, 0.5f}, {1000, 480});
  Text& text = ui::LabelAt(world, card.Owner(), "Text", kControls, editor_ui::kFieldText, {0.5f, 1},
                           {940, 330}, {0, -100}, ui::kInk);
  text.alignment = TextAlignment::UpperLeft;
  ui::LabelAt(world, card.Owner(), "Heading", "Controls", ui::kTitleSize, {0.5f, 1}, {700, 50}, {0, -30});
  Button& close =
      ui::PillButton(world, card.Owner(), "CloseButton", "Close", ui::kQuiet, {0.5f, 0}, {180, 56}, {0, 30});
  ui::OnClick(close, screen, &MapEditorUIManager::HideControls);
  screen.controlsPanel = &card.Owner();
  // Built hidden; the manager holds the pointer, and the "Controls" button in the settings menu
  // leads to ShowControls.
  card.Owner().SetActive(false);
}

}  // namespace

// Later children of a canvas lie over earlier ones, so the controls must be built last to cover
// the other two panels.
void BuildMapEditorMenus(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  BuildSettings(world, canvas, screen);
  BuildNewMap(world, canvas, screen);
  BuildControls(world, canvas, screen);
}

}  // namespace confluence
