#pragma once
// The play screen's overlay: the level score in the top left corner, the level's title in the middle
// of the top edge, the pause button in the top right corner and the left, right and jump buttons at
// the bottom; and the pause screen with its controls: resume, restart, switch character and main menu.

namespace engine {
class World;
class WorldObject;
}  // namespace engine
class MultiplayerHandler;
class PauseButton;

namespace confluence {

struct GameHud {
  /// The share of the screen's height the chips cover along its top edge (the pause button reaches
  /// lowest), which the camera keeps the level out from under.
  static constexpr float kTopBandShare = 100.0f / 720;

  engine::WorldObject* hud = nullptr;            ///< everything shown over a running level
  engine::WorldObject* touchControls = nullptr;  ///< the left, right and jump buttons, inside `hud`
  engine::WorldObject* pauseScreen = nullptr;
};

/// Builds the overlay and the pause screen under `canvas`, the pause screen bound to `controls` and given
/// to the platformer kit's screen overlay (which shows it while the game is paused), and wires the
/// orchestrator's handles (ScoreLabel, a title in titleTextArr, the restart controls, the switch
/// control and its sprites).
GameHud BuildGameHud(engine::World& world, engine::WorldObject& canvas, MultiplayerHandler& handler,
                     PauseButton& controls);

}  // namespace confluence
