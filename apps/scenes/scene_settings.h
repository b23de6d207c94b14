#pragma once
// The settings store of a scene: one object owns it, and every behaviour of the scene that reads or
// writes settings (the level updater, the rate prompt, the volume sliders, the store page) is given this
// one. Two stores on the same file would each write back only their own values and undo the other's.

#include <filesystem>
#include <memory>

#include "engine/core/component.h"
#include "engine/platform/settings_store.h"

namespace engine {
class World;
}

namespace confluence {

class SceneSettings : public engine::Component {
 public:
  /// Reads the store from `file`.
  void Open(const std::filesystem::path& file) { _store = std::make_unique<engine::SettingsStore>(file); }
  engine::SettingsStore& Store() { return *_store; }

 private:
  std::unique_ptr<engine::SettingsStore> _store;
};

/// Creates the scene's "Settings" object with the store read from engine::DefaultSettingsPath(). It lives
/// as long as the scene; the behaviours given the store must not outlive it.
engine::SettingsStore& CreateSceneSettings(engine::World& world);

}  // namespace confluence
