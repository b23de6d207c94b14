#include "map/map_manager2d.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "map/dark_level_receiver.h"
#include "map/map_file_format.h"
#include "map/prefab_group.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

bool MapManager2D::IsMapValid() {
  return !validityCheck || validityCheck->IsMapValid(GetWorld());
}

std::vector<engine::WorldObject*> MapManager2D::GetInvalidObjects() {
  if (!validityCheck) return {};
  return validityCheck->GetInvalidObjects(GetWorld());
}

void MapManager2D::DarkLevelActivate(bool isDarknessActive) {
  if (DarkLevelReceiver* receiver = DarkLevelReceiver::Find(GetWorld()))
    receiver->DarkLevelActivate(isDarknessActive);
}

const engine::ObjectTemplate* MapManager2D::Placeholder() {
  engine::ResourceStore* store = GetWorld().Resources();
  return store && !missingPrefabGo.Empty() ? store->LoadTemplate(missingPrefabGo.path) : nullptr;
}

const engine::ObjectTemplate* MapManager2D::RegisteredTemplate(const std::string& name,
                                                               const std::optional<std::string>& group) {
  if (!group) return nullptr;
  const QuillMapEditor* editor = QuillMapEditor::Instance(GetWorld());
  PrefabManager* prefabManager = editor ? editor->prefabManager.Get() : nullptr;
  if (!prefabManager) return nullptr;
  return prefabManager->GetMapEditorPrefab(*group, PrefabGroup::GetGameObjectNameWithoutPrefabGroup(name));
}

const engine::ObjectTemplate* MapManager2D::PlaceholderFor(const std::string& name) {
  engine::log::Warning("!Warning !!! : Missing prefab in the xml. Name :   " + name);
  const engine::ObjectTemplate* placeholder = Placeholder();
  if (!placeholder) engine::log::Error("No placeholder template (missingPrefabGo) to place for " + name);
  return placeholder;
}

engine::WorldObject& MapManager2D::Place(const engine::ObjectTemplate& objectTemplate,
                                         const std::optional<std::string>& group, engine::Vec3 position,
                                         engine::Vec3 rotation) {
  engine::WorldObject& object =
      GetWorld().Instantiate(objectTemplate, position, engine::QuatFromEuler(rotation));
  // Named as the template, then prefixed with the group: restores the file's name for a found template
  // and gives "<group>_<placeholder name>" for the placeholder, which a later save keeps.
  object.SetName(PrefabGroup::GetGameObjectNameWithPrefabGroup(group.value_or(""), objectTemplate.Name()));
  object.transform().SetParent(&GetMapRoot(), true);
  OnObjectPlaced.Raise(object);
  return object;
}

engine::Routine MapManager2D::LoadMapObjects(std::shared_ptr<Map> map, bool useLoadBalancing,
                                             MapLoadedCallback mapLoadedCallback) {
  engine::World& world = GetWorld();
  const engine::Time& time = world.time();
  const double budgetSeconds = MapEditorSettings::Of(world).loadingMaxFrameTime / 1000.0;
  const bool hasCallback = static_cast<bool>(mapLoadedCallback);

  DarkLevelActivate(false);

  std::string parseError;
  const std::optional<MapObjectList> objects = MapObjectList::Parse(map->GetXMLData(), parseError);
  if (!objects) {
    const std::string message = "Map file " + map->GetName() + " cannot be read: " + parseError;
    engine::log::Error(message);
    if (hasCallback) mapLoadedCallback(false, message);
    co_return;
  }

  // The template of the last element's name. Walls of blocks name one template many times in a row, and
  // its lookup is kept for the next element of the same slice; the placeholder's lookup and warning are
  // done for each element that needs it.
  struct {
    std::string name;
    std::optional<std::string> group;
    const engine::ObjectTemplate* registered = nullptr;
  } last;

  OnLoadStarted.Raise(GetMapRoot());
  const double startTime = time.RealtimeSinceStartup();
  double sliceStart = startTime;
  _loadTotal = objects->Count();
  _loadDone = 0;
  // However the load ends (done, refused, its manager destroyed), no load is running any more.
  struct ProgressReset {
    MapManager2D& manager;
    ~ProgressReset() { manager._loadDone = manager._loadTotal = 0; }
  } progressReset{*this};
  for (std::size_t i = 0; i < objects->Count(); ++i, _loadDone = i) {
    if (useLoadBalancing && time.RealtimeSinceStartup() - sliceStart > budgetSeconds) {
      co_await engine::EndOfFrame();
      // Destroyed during the pause: the object goes at the end of this frame, the load ends with it.
      if (Owner().IsDestroyPending()) co_return;
      sliceStart = time.RealtimeSinceStartup();
      last = {};  // the world ran a frame: look the templates up afresh
    }
    const std::string name = objects->Name(i);
    if (name == kDarkLevelRingName) DarkLevelActivate(true);

    // Without a callback there is nobody to report a bad value to: it reads as 0 and loading goes on.
    const std::optional<engine::Vec3> position = objects->Position(i, !hasCallback);
    if (!position) {
      mapLoadedCallback(false, "Invalid position value, " + name);
      co_return;
    }
    const std::optional<engine::Vec3> rotation = objects->Rotation(i, !hasCallback);
    if (!rotation) {
      mapLoadedCallback(false, "Invalid rotation value, " + name);
      co_return;
    }

    if (name != last.name) {
      last.name = name;
      last.group = PrefabGroup::GetPrefabGroupFromGameObject(name);
      last.registered = RegisteredTemplate(name, last.group);
    }
    if (const engine::ObjectTemplate* t = last.registered ? last.registered : PlaceholderFor(name))
      Place(*t, last.group, *position, *rotation);
  }

  if (!hasCallback) co_return;
  mapLoadedCallback(true, fmt::format("Load time {:.6f} seconds", time.RealtimeSinceStartup() - startTime));
  OnMapLoaded.Raise(GetMapRoot());
}

float MapManager2D::LoadFraction() const {
  if (_loadTotal == 0 || _loadDone >= _loadTotal) return 1;
  return static_cast<float>(_loadDone) / static_cast<float>(_loadTotal);
}

}  // namespace Tesk
