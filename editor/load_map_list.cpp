/*
 * Fills a column with one toggle per saved map and passes the choice on to the editor screen. A
 * rebuild clears the old buttons, rereads the maps through the map manager and switches the first
 * new toggle on; the per-frame update then notices the change and reports it. A button's text is
 * what identifies its map in both reports, so it must stay the map's name.
 */
#include "editor/load_map_list.h"

#include <cmath>

#include "editor/map_editor_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_system.h"
#include "map/map_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

namespace {

engine::Text* TextChild(const engine::Toggle& option) {
  return option.Owner().GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void LoadMapList::OnStart() {
  Rebuild();
  _started = true;
}

void LoadMapList::OnEnabled() {
  // Before OnStart has run this does nothing, so the first showing does not build the list twice.
  if (_started) Rebuild();
}

void LoadMapList::Rebuild() {
  options.clear();
  // Forgetting the last report lets the first button of the new list be reported even when it
  // names the same map as before.
  lastOption = {};
  ClearList();
  DisplayPrefabGroupList();
}

std::string LoadMapList::OptionText(const engine::Toggle& option) {
  const engine::Text* text = TextChild(option);
  return text ? text->text : std::string();
}

void LoadMapList::ClearList() {
  engine::RectTransform* area = content.Get();
  if (!area) return;
  // At once: the list is filled again in the same frame, and the old buttons must not be found.
  const std::vector<engine::WorldObject*> children = area->Owner().transform().Children();
  // The loop walks a copy of the child list, so removing children cannot disturb it.
  for (engine::WorldObject* child : children) GetWorld().DestroyImmediate(*child);
}

void LoadMapList::DisplayPrefabGroupList() {
  engine::RectTransform* area = content.Get();
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  // The old buttons are already gone by now, so leaving here during a rebuild means an empty list.
  if (!area || !manager || !mapOptionButton) return;
  manager->LoadMaps();
  const std::vector<std::shared_ptr<Map>> maps = manager->maps ? manager->maps->Maps() : decltype(maps){};
  for (std::size_t i = 0; i < maps.size(); ++i) {
    engine::Toggle& option = mapOptionButton(area->Owner());
    option.SetGroup(toggleGroup.Get());
    options.emplace_back(&option);
    if (engine::Text* text = TextChild(option)) text->text = maps[i]->GetName();
    engine::Transform& place = option.Owner().transform();
    place.SetParent(&area->Owner(), false);
    place.SetLocalScale({1, 1, 1});
    if (auto* rect = option.Owner().GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({xPosition, startingYPosition - buttonHeight * static_cast<float>(i)});
  }
  // One step more than there are buttons, plus the offset of the first: 3 maps, a height of 60 and
  // a start of -30 give 60 * 4 + 30 = 270.
  area->SetHeight(buttonHeight * static_cast<float>(maps.size() + 1) + std::abs(startingYPosition));
  if (options.empty() || !options.front()) return;
  engine::Toggle& first = *options.front().Get();
  GetWorld().GetSystem<engine::UiSystem>().SetSelected(&first);
  first.SetIsOn(true);
}

engine::Toggle* LoadMapList::FirstOn() const {
  for (const engine::Handle<engine::Toggle>& option : options)
    if (engine::Toggle* toggle = option.Get(); toggle && toggle->IsOn()) return toggle;
  return nullptr;
}

void LoadMapList::OnUpdate() {
  engine::Toggle* on = FirstOn();
  // With no toggle on, lastOption is kept, so switching the same button off and on again is not
  // reported twice.
  if (!on || on == lastOption.Get()) return;
  lastOption = on;
  if (MapEditorUIManager* screen = MapEditorUIManager::Instance(GetWorld()))
    screen->SelectMap(OptionText(*on));
}

void LoadMapList::ConfirmButton() {
  // Asks the toggles afresh instead of using lastOption, which lags until the next update.
  engine::Toggle* on = FirstOn();
  if (!on) return;
  if (MapEditorUIManager* screen = MapEditorUIManager::Instance(GetWorld()))
    screen->ConfirmLoadMap(OptionText(*on));
}

}  // namespace Tesk
