/*
 * Rebuilds the palette from the editor's current prefab group whenever the list is enabled.
 * OnEnabled settles which group is current and writes that choice back to the editor, Fill
 * replaces the entries under the content area, and ContentHeight sizes the area for scrolling. The
 * last group shown is remembered only to decide whether to scroll back to the top.
 */
#include "editor/object_list.h"

#include <cmath>
#include <vector>

#include "editor/object_icon.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

float ObjectList::ContentHeight(int count) const {
  // With buttonHeight 100 and startingYPosition -60, 5 entries give 100 * (5 / 2 + 1) + 60 = 360.
  return buttonHeight * static_cast<float>(count / 2 + 1) + std::abs(startingYPosition);
}

void ObjectList::OnEnabled() {
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  if (!editor) return;
  if ((!editor->currentPrefabGroup || editor->currentPrefabGroup->name.empty()) &&
      !editor->prefabGroups.empty())
    editor->currentPrefabGroup = editor->prefabGroups.front();
  if (!editor->currentPrefabGroup) return;
  const std::string& group = editor->currentPrefabGroup->name;
  Fill(group);
  // The entries are refilled in any case, but showing the same group again leaves the scroll
  // position alone.
  if (group == _shownGroup) return;
  _shownGroup = group;
  if (engine::RectTransform* area = content.Get())
    if (engine::ScrollContent* scroll = engine::ScrollContent::Around(*area))
      scroll->SetVerticalNormalizedPosition(1);
}

void ObjectList::Fill(const std::string& groupName) {
  engine::RectTransform* area = content.Get();
  QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  PrefabManager* prefabs = editor ? editor->prefabManager.Get() : nullptr;
  if (!area || !prefabs) return;
  engine::World& world = GetWorld();
  for (engine::WorldObject* child : area->Owner().transform().Children()) world.Destroy(*child);

  const std::vector<const engine::ObjectTemplate*> templates = prefabs->GetPrefabsInPrefabGroup(groupName);
  const int n = static_cast<int>(templates.size());
  // Without an entry maker no entry is made, yet the old ones are gone and the height is still
  // set.
  for (int i = 0; i < n && prefabButton; ++i) {
    const std::string& name = templates[static_cast<std::size_t>(i)]->Name();
    ObjectIcon& entry = prefabButton(area->Owner());
    engine::Sprite sprite;
    if (std::shared_ptr<const engine::Image> picture = prefabs->GetPrefabIcon(groupName, name))
      sprite = engine::Sprite::FromImage(std::move(picture));
    entry.SetInfo(sprite, name);
    engine::WorldObject& object = entry.Owner();
    object.transform().SetLocalScale({1, 1, 1});
    const float x = i % 2 == 0 ? column1XPosition : column2XPosition;
    // Entry 3 is odd and 3 / 2 is 1, so it lies in column 2, one buttonHeight below the first row.
    const float y = startingYPosition - buttonHeight * static_cast<float>(i / 2);
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
  }
  area->SetHeight(ContentHeight(n));
}

}  // namespace Tesk
