/*
 * Opens the store before handing it out, because Store() dereferences a pointer that is null until
 * Open().
 */
#include "apps/scenes/scene_settings.h"

#include "engine/core/world.h"

namespace confluence {

engine::SettingsStore& CreateSceneSettings(engine::World& world) {
  auto& settings = world.CreateObject("Settings").AddComponent<SceneSettings>();
  settings.Open(engine::DefaultSettingsPath());
  return settings.Store();
}

}  // namespace confluence
