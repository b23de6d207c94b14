/*
 * Creates the single object that carries the editor, the prefab manager and the map manager, and
 * links them. The editor and map manager are configured before they are attached, while the
 * editor's links to the other two follow once all three exist.
 */
#include "apps/scenes/map_runtime.h"

#include "editor/editor_components.h"
#include "editor/editor_map_hooks.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/smart_sprite_map_hook.h"
#include "map/map_components.h"
#include "map/prefab_group_table.h"

namespace Tesk {

void RegisterMapTemplateComponents() {
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  RegisterEditorComponents();
  RegisterGameplayComponents();
  RegisterMapComponents();
}

MapRuntime CreateMapRuntime(engine::World& world, LoadedObjects loaded) {
  MapRuntime runtime;
  engine::WorldObject& object = world.CreateObject("QuillMapEditor");
  // Configure before the hooks of the editor runtime run: they read the fields.
  auto editor = std::make_shared<QuillMapEditor>();
  // Without a store the runtime is still built and returned, with the group table left at its
  // default.
  if (engine::ResourceStore* store = world.Resources()) {
    editor->prefabGroups = LoadPrefabGroupTable(*store);
  } else {
    engine::log::Error("The map runtime needs a resource store: no templates can be placed");
  }
  // The runtime keeps plain pointers; the components stay alive through the object they are
  // attached to, so MapRuntime must not be used after that object is gone.
  runtime.editor = editor.get();
  object.Attach(editor);
  runtime.prefabManager = &object.AddComponent<PrefabManager>();
  auto manager = std::make_shared<MapManager2D>();
  manager->missingPrefabGo = engine::TemplateRef{std::string(kMissingPrefabPath)};
  ConnectEditorToMapLoader(*manager, loaded);
  ConnectSmartSpritesToMapLoader(*manager);
  runtime.mapManager = manager.get();
  object.Attach(manager);
  runtime.editor->prefabManager = runtime.prefabManager;
  runtime.editor->mapManager = runtime.mapManager;
  return runtime;
}

}  // namespace Tesk
