#pragma once
// The handlers of the pause screen's controls: each forwards to GameManager or to the session
// orchestrator. The scene binds the controls to them.

#include "engine/core/behaviour.h"

class PauseButton : public engine::Behaviour {
 public:
  /// Pauses, or resumes when paused (one control does both).
  virtual void PauseButtonAction();
  /// Resumes, then leaves the level for the main menu.
  virtual void MainMenuAction();
  /// Declines the open question, then leaves for the main menu.
  virtual void DeclineAndGotoMainMenu();
  /// Reloads the level, then resumes.
  virtual void RestartLevel();
  virtual void Disconnect();
  virtual void CloseGameRoom();
  /// Yes to the open question (continue or restart).
  virtual void VoteOk();
  /// No to the open question, and back to the main menu.
  virtual void VoteNotOk();
  /// Gives control to the other character (single-player).
  virtual void SwitchCharacter();
  /// Resumes and reports the local character dead: the level fails and the restart question follows.
  virtual void GameRestartForMultiplayer();
};
