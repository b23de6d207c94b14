#include "editor/editor_layer_set.h"

#include <utility>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "map/map_editor_settings.h"

namespace Tesk {
namespace {

int LayerNamed(const std::string& name) {
  const int layer = engine::LayerTable::Global().Ensure(name);
  if (layer >= 0) return layer;
  // All 32 layers taken: the default layer keeps the editor usable, though footprints then share it. Told
  // once: the layers are asked for every frame.
  static bool told = false;
  if (!std::exchange(told, true)) engine::log::Error("No layer is free for " + name);
  return 0;
}

}  // namespace

EditorLayerSet EditorLayerSet::Of(engine::World& world) {
  const MapEditorSettings& settings = MapEditorSettings::Of(world);
  return {LayerNamed(settings.obstructionLayer), LayerNamed(settings.editingLayer),
          LayerNamed(settings.axisLayer)};
}

}  // namespace Tesk
