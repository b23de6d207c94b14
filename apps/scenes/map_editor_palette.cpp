// The palette and the object groups dialog of the map editor (see map_editor_panels.h).

#include "apps/scenes/map_editor_panels.h"
#include "apps/scenes/map_editor_widgets.h"
#include "apps/scenes/ui_style.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/object_icon.h"
#include "editor/object_list.h"
#include "editor/prefab_group_list.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "map/quill_map_editor.h"

namespace confluence {

using namespace engine;
using Tesk::MapEditorUIManager;

namespace {

// Builds the palette along the right edge and the dialog that picks which object group it shows.
// Neither is filled here: ObjectList and PrefabGroupList get a content area, the measurements and
// a factory for one entry, and make the entries themselves. The two halves meet in the editor's
// current group, which the palette's heading reads. Both panels are switched off before their list
// is added, because a list must be configured before it is enabled.
constexpr float kPaletteWidth = 300;
constexpr Vec2 kTileSize{130, 120};
// The distance between columns as well as between rows. The tiles are 130 by 120, so columns touch
// while rows have 10 units between them.
constexpr float kTileStep = 130;

// The palette's heading names the group on show, whoever chose it.
class PaletteHeading : public Behaviour {
 public:
  Handle<Text> text;

 protected:
  // Reads the group every frame instead of waiting for an event, so no code that changes the group
  // has to tell the heading. While there is no group the last text stays.
  void OnUpdate() override {
    const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(GetWorld());
    if (Text* t = text.Get(); t && editor && editor->currentPrefabGroup)
      t->SetText(editor->currentPrefabGroup->name);
  }
};

// A scrolling area filling `parent` below `top` canvas units, whose content grows downwards from the top.
RectTransform& ScrollArea(World& world, WorldObject& parent, const std::string& name, float top,
                          float bottom) {
  // The anchors stretch the view over its parent, so the size is what is added to the parent's.
  // For the palette, 128 and 12 make it 140 shorter and move its middle down by 58, which leaves
  // exactly 128 free above and 12 below.
  RectTransform& view = CreateElement(world, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f},
                                      {-24, -(top + bottom)}, {0, (bottom - top) / 2});
  auto& scroll = view.Owner().AddComponent<ScrollContent>();
  // Has no height until one is set; the pivot on the top edge makes it grow downwards. This inner
  // object is what the function returns, as entries belong in it and not in the view.
  RectTransform& content =
      CreateElement(world, "Content", view.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll.content = &content;
  return content;
}

Tesk::ObjectIcon& MakeTile(World& world, WorldObject& content) {
  RectTransform& rect = ui::Place(world, content, "ObjectIcon", {0, 1}, kTileSize);
  // A tile's position is the middle of its top edge, which is why the column positions in
  // BuildObjectsPanel include half a tile's width.
  rect.pivot = {0.5f, 1};
  auto& image = rect.Owner().AddComponent<UiImage>();
  image.color = ui::kCardRaised;
  image.cornerRadius = 16;
  auto& button = rect.Owner().AddComponent<Button>();
  button.colors.highlightedColor = {1.25f, 1.25f, 1.3f, 1};
  button.colors.pressedColor = {0.8f, 0.8f, 0.85f, 1};
  auto& icon = rect.Owner().AddComponent<Tesk::ObjectIcon>();
  // The picture and the label start empty; ObjectIcon holds pointers to both so that one tile
  // layout serves any object.
  icon.icon = &ui::Icon(world, rect.Owner(), "Icon", Sprite(), {0.5f, 0.5f}, {68, 68}, {0, 14}, {1, 1, 1, 1});
  icon.label = &ui::LabelAt(world, rect.Owner(), "Label", "", editor_ui::kSmallText, {0.5f, 0},
                            {kTileSize.x - 8, 30}, {0, 4}, ui::kInk);
  // Long template names ("LightSourceRight") are set smaller instead of running off the tile.
  icon.label->shrinkToFit = 0.7f;
  ui::OnClick(button, icon, &Tesk::ObjectIcon::IconClicked);
  return icon;
}

// A group's button: slate, lighter under the pointer, and filled with the accent while it is the group
// chosen (the one on show when the dialog opens), so hovering never looks like choosing.
Toggle& MakeGroupButton(World& world, WorldObject& content) {
  constexpr Vec2 kSize{360, 46};
  Toggle& toggle = editor_ui::StateToggle(world, content, "PrefabGroupButton", "", {0.5f, 1}, kSize, {0, 0});
  // The pivot on the top edge makes a row's y the place where the button begins.
  toggle.Owner().GetComponent<RectTransform>()->pivot = {0.5f, 1};
  toggle.colors.highlightedColor = {0.4f, 0.46f, 0.68f, 1};
  toggle.colors.pressedColor = {0.33f, 0.38f, 0.56f, 1};
  if (auto* mark = static_cast<UiImage*>(toggle.graphic.Get())) {
    mark->color = ui::kAccent;
    mark->cornerRadius = kSize.y / 2;
  }
  return toggle;
}

// The panel is anchored to the canvas's right edge over its full height, so its width is fixed
// while its height follows the window, less a margin at the top and the bottom.
void BuildObjectsPanel(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  RectTransform& panel = CreateElement(world, "ObjectsPanel", canvas, {1, 0}, {1, 1}, {1, 0.5f},
                                       {kPaletteWidth, -2 * ui::kMargin}, {-ui::kMargin / 2, 0});
  auto& card = panel.Owner().AddComponent<UiImage>();
  card.color = ui::kCard;
  card.cornerRadius = ui::kCardRadius;
  panel.Owner().AddComponent<PanelGroup>();
  screen.objectsPanel = &panel.Owner();

  auto& heading = panel.Owner().AddComponent<PaletteHeading>();
  heading.text = &ui::LabelAt(world, panel.Owner(), "Group", "", ui::kBodySize, {0.5f, 1},
                              {kPaletteWidth - 30, 40}, {0, -30});
  Button& groups = ui::PillButton(world, panel.Owner(), "GroupsButton", "Object groups", ui::kCalm, {0.5f, 1},
                                  {240, 44}, {0, -72});
  ui::OnClick(groups, static_cast<MapEditorUIManager&>(screen), &MapEditorUIManager::PrefabGroupsPanel);

  // The 128 units at the top keep the tiles clear of the heading and the "Object groups" button.
  RectTransform& content = ScrollArea(world, panel.Owner(), "Palette", 128, 12);
  // The list refills whenever the panel is shown, so it is configured before its object is enabled again.
  panel.Owner().SetActive(false);
  // The panel is still off when this function returns; the manager has its pointer in objectsPanel
  // for showing it.
  auto& list = panel.Owner().AddComponent<Tesk::ObjectList>();
  // The first column is centred at 12 + 65 = 77 and the second at 207, so together the tiles reach
  // from 12 to 272 and fit the view, which is 300 - 24 = 276 wide. A wider tile or step needs a
  // wider palette.
  list.column1XPosition = 12 + kTileSize.x / 2;
  list.column2XPosition = 12 + kTileStep + kTileSize.x / 2;
  list.startingYPosition = -6;
  list.buttonHeight = kTileStep;
  // The list keeps this factory beyond the end of the function, and it refers to the world, which
  // must therefore outlive the list.
  list.prefabButton = [&world](WorldObject& c) -> Tesk::ObjectIcon& { return MakeTile(world, c); };
  list.content = &content;
}

void BuildGroupsPanel(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  editor_ui::Dialog dialog =
      editor_ui::MakeDialog(world, canvas, "PrefabGroupsPanel", "Object groups", {460, 620});
  screen.prefabGroupsPanel = dialog.panel;
  WorldObject& card = *dialog.card;
  RectTransform& content = ScrollArea(world, card, "Groups", 80, 120);  // ends above the buttons
  auto& group = card.AddComponent<ToggleGroup>();
  // The list is added to the card, inside the panel that is switched off here, so it too waits
  // until the dialog is opened.
  dialog.panel->SetActive(false);
  auto& list = card.AddComponent<Tesk::PrefabGroupList>();
  list.xPosition = 0;
  list.startingYPosition = -4;
  // The button's height of 46 plus 6 units between rows.
  list.buttonHeight = 52;
  list.prefabGroupButton = [&world](WorldObject& c) -> Toggle& { return MakeGroupButton(world, c); };
  list.content = &content;
  list.toggleGroup = &group;
  Button& confirm =
      ui::PillButton(world, card, "ConfirmButton", "Show", ui::kAccent, {0.5f, 0}, {180, 60}, {100, 44});
  // "Show" goes to the list, which knows the toggle group and so the chosen entry; "Cancel" goes
  // straight to the manager, as it needs no choice.
  ui::OnClick(confirm, list, &Tesk::PrefabGroupList::ConfirmButton);
  Button& cancel =
      ui::PillButton(world, card, "CancelButton", "Cancel", ui::kQuiet, {0.5f, 0}, {180, 60}, {-100, 44});
  ui::OnClick(cancel, screen, &MapEditorUIManager::CancelPrefabGroup);
}

}  // namespace

// The dialog is built after the palette so that it lies over it on the shared canvas.
void BuildMapEditorPalette(World& world, WorldObject& canvas, MapEditorUIManager& screen) {
  BuildObjectsPanel(world, canvas, screen);
  BuildGroupsPanel(world, canvas, screen);
}

}  // namespace confluence
