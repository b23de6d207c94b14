/*
 * Covers the view if asked, then requests the scene; without an overlay the load still goes ahead.
 */
#include "gameplay/kit/scene_loader.h"

#include "engine/core/world.h"
#include "gameplay/kit/screen_overlay.h"

namespace kit {

void SceneLoader::LoadScene(engine::World& world, std::string sceneName, bool showLoadingScreen) {
  if (showLoadingScreen)
    if (ScreenOverlay* overlay = ScreenOverlay::Instance(world)) overlay->CoverScreen();
  world.LoadScene(std::move(sceneName));
}

}  // namespace kit
