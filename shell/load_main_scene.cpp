/*
 * Starts a routine that waits out the splash time and then loads the main scene.
 */
#include "shell/load_main_scene.h"

#include "engine/core/world.h"

void loadMainScene::OnStart() {
  StartRoutine(LoadAfterSplash());
}

engine::Routine loadMainScene::LoadAfterSplash() {
  co_await engine::WaitSeconds(kSplashSeconds);
  GetWorld().LoadScene(kMainSceneName);
}
