/*
 * Builds the registry of placeable templates from the editor's group table and answers lookups by
 * group and name. Template lookups go through Registry(), which fills the registry on first use,
 * while group lookups read the editor's table directly. Icons need both: the registry confirms the
 * template, then the group's paths lead to the image.
 */
#include "map/prefab_manager.h"

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "map/quill_map_editor.h"

namespace Tesk {

std::string PrefabManager::ResourceFolder(std::string_view path) {
  static constexpr std::string_view kPrefix = "Resources/";
  std::string out(path);
  // The search resumes where text was erased, so repeated prefixes go too:
  // "Resources/Resources/Blocks" becomes "Blocks".
  for (size_t at = out.find(kPrefix); at != std::string::npos; at = out.find(kPrefix, at))
    out.erase(at, kPrefix.size());
  return out;
}

const std::vector<PrefabGroup>& PrefabManager::Groups() const {
  // Static, because the returned reference must outlive the call when there is no editor.
  static const std::vector<PrefabGroup> kNone;
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  return editor ? editor->prefabGroups : kNone;
}

PrefabRegistry& PrefabManager::Registry() {
  // Lets a lookup that comes before OnStart work; OnStart then builds the registry anew.
  if (!mapEditorObjects) mapEditorObjects = GetMapEditorPrefabs();
  return *mapEditorObjects;
}

void PrefabManager::OnStart() {
  mapEditorObjects = GetMapEditorPrefabs();
}

PrefabRegistry PrefabManager::GetMapEditorPrefabs() {
  PrefabRegistry registry;
  engine::ResourceStore* store = GetWorld().Resources();
  for (const PrefabGroup& group : Groups()) {
    // The first group of a name wins, and the paths of a later one are not searched.
    if (!registry.AddGroup(group.name)) {
      engine::log::Warning("PrefabGroup: " + group.name +
                           " will not be loaded since there is already a prefab group with that name");
      continue;
    }
    // Without a store the groups are still registered, just empty.
    if (!store) continue;
    for (const std::string& path : group.paths) {
      for (const engine::ObjectTemplate* t : store->LoadAllTemplates(ResourceFolder(path))) {
        // Paths are read in table order, so on a name clash the template from the earlier path
        // stays.
        if (!registry.AddTemplate(group.name, *t))
          engine::log::Warning("Prefab: " + t->Name() +
                               " will not be loaded because another prefab with that name already exists in "
                               "this prefab group");
      }
    }
  }
  return registry;
}

const engine::ObjectTemplate* PrefabManager::GetMapEditorPrefab(std::string_view prefabGroup,
                                                                std::string_view prefabName) {
  return Registry().Find(prefabGroup, prefabName);
}

std::vector<const engine::ObjectTemplate*> PrefabManager::GetPrefabsInPrefabGroup(
    std::string_view prefabGroup) {
  return Registry().Templates(prefabGroup);
}

std::optional<PrefabGroup> PrefabManager::GetPrefabGroupByName(std::string_view name) const {
  // Returns the first match, the same group the registry keeps when a name occurs twice.
  for (const PrefabGroup& group : Groups())
    if (group.name == name) return group;
  return std::nullopt;
}

std::vector<std::string> PrefabManager::GetPrefabGroupNames() const {
  std::vector<std::string> names;
  for (const PrefabGroup& group : Groups()) names.push_back(group.name);
  return names;
}

std::shared_ptr<const engine::Image> PrefabManager::GetPrefabIcon(std::string_view prefabGroupName,
                                                                  std::string_view objName) {
  if (!GetMapEditorPrefab(prefabGroupName, objName)) return missingIcon;
  std::optional<PrefabGroup> group = GetPrefabGroupByName(prefabGroupName);
  engine::ResourceStore* store = GetWorld().Resources();
  if (!group || !store) return missingIcon;
  for (const std::string& path : group->paths) {
    const std::string folder = ResourceFolder(path);
    // The first folder holding the template decides: if its preview image is missing there, later
    // folders are not tried and missingIcon is returned.
    if (!store->Exists(folder + "/" + std::string(objName))) continue;
    std::shared_ptr<const engine::Image> icon =
        store->LoadImage(folder + "/" + std::string(previewImageFolderName) + "/" + std::string(objName));
    return icon ? icon : missingIcon;
  }
  return missingIcon;
}

}  // namespace Tesk
