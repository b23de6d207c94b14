/*
 * Switches SDL's process-wide screen saver setting, and answers false without changing anything
 * while SDL's video subsystem is not initialised.
 */
#include "engine/platform/screen_sleep.h"

#include <SDL.h>

namespace engine {

namespace {

bool HasDisplay() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool SetScreenSleepTimeout(ScreenSleepTimeout timeout) {
  if (!HasDisplay()) return false;
  if (timeout == ScreenSleepTimeout::Never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  return true;
}

bool ScreenMaySleep() {
  return HasDisplay() && SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

}  // namespace engine
