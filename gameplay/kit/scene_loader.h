#pragma once
// The platformer kit's scene loader: loads another scene by name, optionally behind the loading screen
// (the overlay's fader covers the view at once, and the new scene's level manager fades it in again).

#include <string>

namespace engine {
class World;
}

namespace kit {

class SceneLoader {
 public:
  /// Asks `world` to load `sceneName` at the end of this frame.
  static void LoadScene(engine::World& world, std::string sceneName, bool showLoadingScreen = true);
};

}  // namespace kit
