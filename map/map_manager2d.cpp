#include "map/map_manager2d.h"

#include <fmt/format.h>

#include <optional>
#include <pugixml.hpp>

#include "editor/extension_methods.h"
#include "editor/grid2d.h"
#include "editor/map_validity.h"
#include "editor/obstruction2d.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "gameplay/meko_smart_sprite_manager.h"
#include "map/dark_level_receiver.h"
#include "map/prefab_group.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"
#include "map/xml_number.h"

namespace Tesk {
namespace {

// The element's "X", "Y", "Z" children as floats; nothing when the element or one of them is missing or
// unreadable. `readAll` false (no callback to report to) reads failures as 0 and always succeeds.
std::optional<engine::Vec3> ReadVector(pugi::xml_node vector, bool readAll) {
  engine::Vec3 out{0, 0, 0};
  static constexpr const char* kAxes[] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> value = ParseXmlFloat(vector.child(kAxes[i]).text().get());
    if (!value && readAll) return std::nullopt;
    out[i] = value.value_or(0.0f);
  }
  return out;
}

}  // namespace

bool MapManager2D::IsMapValid() { return Tesk::IsMapValid(GetWorld()); }

std::vector<engine::WorldObject*> MapManager2D::GetInvalidObjects() { return Tesk::GetInvalidObjects(GetWorld()); }

void MapManager2D::OnStart() {
  engine::World& world = GetWorld();
  engine::ResourceStore* store = world.Resources();
  if (!gridPrefab.Empty() && store && !world.FindObjectOfType<Grid2D>()) {
    if (const engine::ObjectTemplate* t = store->LoadTemplate(gridPrefab.path)) {
      engine::WorldObject& grid = ExtensionMethods::Instantiate(world, *t, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
      grid.transform().SetParent(&Owner(), true);
      gridInstance = engine::Handle<engine::WorldObject>(&grid);
      if (Grid2D* g = grid.GetComponent<Grid2D>()) g->HideGrid();
    }
  }
  LoadMaps();
}

void MapManager2D::DarkLevelActivate(bool isDarknessActive) {
  if (DarkLevelReceiver* receiver = DarkLevelReceiver::Find(GetWorld())) receiver->DarkLevelActivate(isDarknessActive);
}

const engine::ObjectTemplate* MapManager2D::Placeholder() {
  engine::ResourceStore* store = GetWorld().Resources();
  return store && !missingPrefabGo.Empty() ? store->LoadTemplate(missingPrefabGo.path) : nullptr;
}

engine::Routine MapManager2D::LoadMapObjects(std::shared_ptr<Map> map, bool useLoadBalancing,
                                             MapLoadedCallback mapLoadedCallback) {
  engine::World& world = GetWorld();
  const engine::Time& time = world.time();
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  PrefabManager* prefabManager = editor ? editor->prefabManager.Get() : nullptr;
  const double budgetSeconds = (editor ? editor->loadingMaxFrameTime : QuillMapEditor().loadingMaxFrameTime) / 1000.0;
  const bool hasCallback = static_cast<bool>(mapLoadedCallback);

  DarkLevelActivate(false);

  pugi::xml_document document;
  document.load_buffer(map->GetXMLData().data(), map->GetXMLData().size());
  const pugi::xpath_node_set prefabs = document.select_nodes("Map/GameObjects/Prefab");

  bool error = false;
  const double startTime = time.RealtimeSinceStartup();
  double sliceStart = startTime;
  for (const pugi::xpath_node& entry : prefabs) {
    if (useLoadBalancing && time.RealtimeSinceStartup() - sliceStart > budgetSeconds) {
      co_await engine::EndOfFrame();
      // Destroyed during the pause: the object goes at the end of this frame, the load ends with it.
      if (Owner().IsDestroyPending()) co_return;
      sliceStart = time.RealtimeSinceStartup();
    }
    const pugi::xml_node prefab = entry.node();
    const std::string name = prefab.child("Name").text().get();
    if (name == kDarkLevelRingName) DarkLevelActivate(true);

    const std::optional<engine::Vec3> position = ReadVector(prefab.child("Pos"), hasCallback);
    if (!position) {
      mapLoadedCallback(false, "Invalid position value, " + name);
      error = true;
      break;
    }
    const std::optional<engine::Vec3> rotation = ReadVector(prefab.child("Rot"), hasCallback);
    if (!rotation) {
      mapLoadedCallback(false, "Invalid rotation value, " + name);
      error = true;
      break;
    }

    const std::optional<std::string> group = PrefabGroup::GetPrefabGroupFromGameObject(name);
    const engine::ObjectTemplate* t =
        group && prefabManager
            ? prefabManager->GetMapEditorPrefab(*group, PrefabGroup::GetGameObjectNameWithoutPrefabGroup(name))
            : nullptr;
    if (!t) {
      engine::log::Warning("!Warning !!! : Missing prefab in the xml. Name :   " + name);
      t = Placeholder();
      if (!t) {
        engine::log::Error("No placeholder template (missingPrefabGo) to place for " + name);
        continue;
      }
    }

    engine::WorldObject& object = ExtensionMethods::Instantiate(world, *t, *position, *rotation);
    object.SetName(PrefabGroup::GetGameObjectNameWithPrefabGroup(group.value_or(""), object));
    object.transform().SetParent(&GetMapRoot(), true);
    if (Obstruction2D* footprint = object.GetComponent<Obstruction2D>()) world.Destroy(*footprint);
  }

  if (!hasCallback || error) co_return;
  mapLoadedCallback(true, fmt::format("Load time {:.6f} seconds", time.RealtimeSinceStartup() - startTime));
  engine::WorldObject& root = GetMapRoot();
  root.AddComponent<Meko_SmartSpriteManager>().CollectAllSmartSprites();
}

}  // namespace Tesk
