#pragma once
// The event hub of the game: the life of a level and of the menus (game events) and the on-screen
// buttons (input events). One side raises, any number of listeners subscribe in their enable hook and
// unsubscribe in their disable hook. Raising while a handler subscribes or unsubscribes is safe: a raise
// keeps the list it started with.
//
// The hub is kept per world rather than per process, so two game worlds in one process (the two-player
// tests) never hear each other's buttons.

#include "engine/core/event.h"
#include "gameplay/level_end_type.h"

namespace engine {
class World;
}

class Meko_gameEvents {
 public:
  using GameAction = engine::Event<levelEndType>;
  using InputAction = engine::Event<>;

  /// The hub of `world`, made on first use.
  static Meko_gameEvents& Of(engine::World& world);

  GameAction OnLevelActualStarted;
  GameAction OnLevelActualEnded;
  GameAction OnOpenMainMenu;
  GameAction OnNewMultiplayerSessionStarted;

  InputAction jumpButtonPressed;
  InputAction leftButtonPressed;
  InputAction rightButtonPressed;
  InputAction jumpButtonStopped;
  InputAction leftButtonStopped;
  InputAction rightButtonStopped;

  void MekoEventStartGameLevel(levelEndType endType) { OnLevelActualStarted.Raise(endType); }
  void MekoEventEndGameLevel(levelEndType endType) { OnLevelActualEnded.Raise(endType); }
  void MekoEventMainMenuOpened(levelEndType endType) { OnOpenMainMenu.Raise(endType); }
  void MekoEventStartNewMultiplayerSession(levelEndType endType) {
    OnNewMultiplayerSessionStarted.Raise(endType);
  }

  void EventInputLeft() { leftButtonPressed.Raise(); }
  void EventInputRight() { rightButtonPressed.Raise(); }
  void EventInputJump() { jumpButtonPressed.Raise(); }
  void EventInputStopLeft() { leftButtonStopped.Raise(); }
  void EventInputStopRight() { rightButtonStopped.Raise(); }
  void EventInputStopJump() { jumpButtonStopped.Raise(); }
};
