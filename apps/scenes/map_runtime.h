#pragma once
// The scene wiring of the map runtime as the game's scenes use it: one object carrying the editor
// runtime, the object registry and the 2D map manager, configured from the shipped content (the group
// table and the placeholder template), with the editor's footprint handling and the smart-sprite pass
// subscribed to the loader. Tools and tests build the same world through it.

#include "editor/editor_map_hooks.h"
#include "engine/core/world.h"
#include "map/map_manager2d.h"
#include "map/prefab_manager.h"
#include "map/quill_map_editor.h"

namespace Tesk {

struct MapRuntime {
  QuillMapEditor* editor = nullptr;
  PrefabManager* prefabManager = nullptr;
  MapManager2D* mapManager = nullptr;
};

/// Registers every component the map templates name: physics, render, editor footprints, sprite helpers
/// and the map runtime's own. Idempotent.
void RegisterMapTemplateComponents();

/// Creates the object "QuillMapEditor" with the editor runtime (group table read from the world's
/// resource store), the object registry and the map manager (placeholder: "MapEditor/MissingPrefab").
/// The loader drops placed objects' footprints (or, for the editor, keeps them editable) and runs the
/// smart-sprite pass after a load with a callback. The world must have its resource store set. The world
/// owns the objects.
MapRuntime CreateMapRuntime(engine::World& world, LoadedObjects loaded = LoadedObjects::playable);

}  // namespace Tesk
