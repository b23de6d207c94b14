#pragma once
// The behaviour of the scene that plays one map: at start it switches the editor runtime to play mode
// and loads the map named in the settings store, a loading screen covering the scene until the load
// reports back (success or not). The back key shows and hides a pause overlay, which does not stop the
// game's time. The scene around it adds the gameplay (the characters, the score) through
// onMapLoaded.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"

namespace engine {
class SettingsStore;
}

namespace Tesk {

class PlayScene : public engine::Behaviour {
 public:
  /// The warning when the scene starts without a map to play.
  static constexpr const char* kNoMapWarning = "Did you specify a map before loading this scene?";

  // Scene objects (set with the scene); a panel is shown while its object is active.
  engine::Handle<engine::WorldObject> loadingScreen;  ///< covers the scene until the map has loaded
  engine::Handle<engine::WorldObject> pausePanel;     ///< the pause overlay
  /// Where "Tesk_MapName" is read (the scene's store, which outlives this behaviour); may be null.
  engine::SettingsStore* settings = nullptr;
  /// The map to play instead of the stored one (a play-test's own copy); empty: the stored one.
  std::string mapName;
  /// Called after the load's report has been logged and the loading screen hidden.
  std::function<void(bool success, const std::string& message)> onMapLoaded;
  /// When set, the back key calls it instead of toggling the pause overlay (a play-test leaves).
  std::function<void()> onBack;

  /// The pause overlay's button: hides it.
  void Resume();
  /// The map's load has reported back.
  bool MapLoaded() const { return _loaded; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnLoaded(bool success, const std::string& message);

  bool _loaded = false;
};

}  // namespace Tesk
