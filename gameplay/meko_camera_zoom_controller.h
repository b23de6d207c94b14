#pragma once
// Asks the application for 30 frames per second when the play screen's camera starts. The last request
// made is the one in force, so whether this one or GameManager's wins depends on which starts later.

#include "engine/core/behaviour.h"

class Meko_cameraZoomController : public engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 30;

 protected:
  void OnStart() override;
};
