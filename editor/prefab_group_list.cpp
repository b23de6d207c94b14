/*
 * Builds a column of toggles from the prefab manager's group names and turns the chosen one back
 * into the editor's current group. The label text is the only link between a button and its group:
 * it is written when the list is filled, compared when the list is enabled, and looked up on
 * confirming. Filling happens once, at creation, so groups added later do not appear by
 * themselves.
 */
#include "editor/prefab_group_list.h"

#include <cmath>
#include <string>

#include "editor/map_editor_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {
namespace {

engine::Text* TextOf(const engine::Toggle& toggle) {
  return toggle.Owner().GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void PrefabGroupList::OnCreated() {
  options.clear();
  ClearList();
  DisplayPrefabGroupList();
}

void PrefabGroupList::OnEnabled() {
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  const std::string shown = editor && editor->currentPrefabGroup ? editor->currentPrefabGroup->name : "";
  for (const engine::Handle<engine::Toggle>& option : options)
    if (engine::Toggle* toggle = option.Get()) {
      const engine::Text* text = TextOf(*toggle);
      toggle->SetIsOnWithoutNotify(text && text->GetText() == shown);
    }
  // Reopening with the same group keeps the scroll position. The remembered name starts empty, so
  // a first showing without a group does not scroll either.
  if (shown == _groupWhenShown) return;
  _groupWhenShown = shown;
  if (engine::RectTransform* area = content.Get())
    if (engine::ScrollContent* scroll = engine::ScrollContent::Around(*area))
      scroll->SetVerticalNormalizedPosition(1);
}

void PrefabGroupList::ClearList() {
  engine::RectTransform* area = content.Get();
  if (!area) return;
  for (engine::WorldObject* child : area->Owner().transform().Children()) GetWorld().Destroy(*child);
}

// Appends to options and content, so a refill must empty both first, as OnCreated does.
void PrefabGroupList::DisplayPrefabGroupList() {
  engine::RectTransform* area = content.Get();
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  const PrefabManager* prefabs = editor ? editor->prefabManager.Get() : nullptr;
  if (!area || !prefabs) return;
  const std::vector<std::string> names = prefabs->GetPrefabGroupNames();
  for (std::size_t i = 0; i < names.size() && prefabGroupButton; ++i) {
    engine::Toggle& toggle = prefabGroupButton(area->Owner());
    toggle.SetGroup(toggleGroup.Get());
    options.emplace_back(&toggle);
    if (engine::Text* text = TextOf(toggle)) text->SetText(names[i]);
    toggle.Owner().transform().SetLocalScale({1, 1, 1});
    if (auto* rect = toggle.Owner().GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({xPosition, startingYPosition - buttonHeight * static_cast<float>(i)});
  }
  // With buttonHeight 30, startingYPosition -10 and three names, the rows sit at -10, -40 and -70,
  // and the height is 30 * 4 + 10 = 130.
  area->SetHeight(buttonHeight * static_cast<float>(names.size() + 1) + std::abs(startingYPosition));
}

void PrefabGroupList::ConfirmButton() {
  engine::World& world = GetWorld();
  QuillMapEditor* editor = QuillMapEditor::Instance(world);
  for (const engine::Handle<engine::Toggle>& option : options) {
    const engine::Toggle* toggle = option.Get();
    if (!toggle || !toggle->IsOn()) continue;
    const engine::Text* text = TextOf(*toggle);
    if (editor && editor->prefabManager && text)
      editor->currentPrefabGroup = editor->prefabManager->GetPrefabGroupByName(text->GetText());
    // Stops at the first button that is on, even if it has no label and the group stayed
    // unchanged.
    break;
  }
  if (MapEditorUIManager* screen = MapEditorUIManager::Instance(world)) screen->ConfirmPrefabGroup();
}

}  // namespace Tesk
