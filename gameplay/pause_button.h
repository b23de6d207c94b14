#pragma once
// The handlers of the pause screen's controls: each forwards to GameManager or to the session
// orchestrator. The scene binds the controls to them.

#include "engine/core/behaviour.h"

class PauseButton : public engine::Behaviour {
 public:
  /// Pauses, or resumes when paused (one control does both).
  virtual void PauseButtonAction();
  /// Gives control to the other character (single-player).
  virtual void SwitchCharacter();
  /// Resumes and reports the local character dead: the level fails and the restart question follows.
  virtual void GameRestartForMultiplayer();
};
