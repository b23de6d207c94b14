#pragma once
// Which of the game's screens takes part, decided every frame from the panels the orchestrator shows:
// the play screen's overlay only over a running level (its touch buttons not while paused), the camera
// on the character under control (put straight there while a curtain hides the level, gliding after),
// the back key (Escape) doing what the screen in front means — closing a message or the rate prompt,
// leaving the level list, pausing and resuming a level, answering an end-of-level question as "no" —
// and quitting only from the main menu itself. A gamepad's east button is the back key too (except that
// it never quits), and its start button pauses and resumes. The menus are gone through by keys or
// gamepad everywhere but over a running level, where the arrows and the south button run and jump.
// The on-screen touch buttons show on a phone, or once a finger touches the screen, and hide again
// when keys or a gamepad are used. The rate prompt is shown over the main menu once, when it is due.

#include <string>

#include "apps/scenes/level_camera.h"
#include "apps/scenes/touch_in_use.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class WorldObject;
}  // namespace engine
class CameraSmoothFollow2D;
class GameUpdater;
class GlobalPopupActual;
class PauseButton;
class RateUsPopupManager;
namespace engine {
class UiNavigation;
}  // namespace engine

namespace confluence {

class GameScreens : public engine::Behaviour {
 public:
  engine::Handle<CameraSmoothFollow2D> follow;
  engine::Handle<engine::WorldObject> hud, touchControls;
  engine::Handle<PauseButton> controls;
  engine::Handle<GameUpdater> updater;
  engine::Handle<GlobalPopupActual> popup;
  engine::Handle<RateUsPopupManager> ratePrompt;
  /// The object of the QuitOnEscapeOrBack, active only while the main menu alone is in front.
  engine::Handle<engine::WorldObject> quit;
  /// Moves through the menus by keys and gamepad; off while the level is played.
  engine::Handle<engine::UiNavigation> navigation;
  /// The share of the screen's height the play screen's chips cover at its top.
  float hudTopShare = 0;

  /// Tells the player that the stored progress could not be read (the updater's report).
  void ProgressLost(const std::string& reason);
  /// The stored progress could not be read and was left in place: this session's progress is not saved.
  void ProgressUnreadable(const std::string& reason);

  /// A level is running on screen: no menu, curtain or end-of-level question in front of it.
  bool LevelShowing() const;
  /// A level is loading (or its loading screen shows): the curtain is down.
  bool Loading() const;
  /// The main menu is in front with nothing over it.
  bool MainMenuAlone() const;

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool Shown(const engine::Handle<engine::WorldObject>& panel) const;
  bool SplashShown() const;
  bool RatePromptShown() const;
  void Back();
  void TogglePause();
  void AnswerNo();
  void FollowCharacter();
  void AskForRating();

  bool _ratingAsked = false;
  TouchInUse _touch;
  LevelFraming _framing;
};

}  // namespace confluence
