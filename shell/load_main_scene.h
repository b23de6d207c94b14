#pragma once
// The splash scene's hand-over: once the splash has shown for a while, the game's main scene loads.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

inline constexpr const char* kMainSceneName = "Game";

class loadMainScene : public engine::Behaviour {
 public:
  /// Seconds of game time the splash shows.
  static constexpr double kSplashSeconds = 3;

 protected:
  void OnStart() override;

 private:
  engine::Routine LoadAfterSplash();
};
