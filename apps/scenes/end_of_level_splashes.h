#pragma once
// The three questions at the end of a level, each a card over the dimmed level: after a failed level
// "Try again?" (yes restarts, no returns to the menu), after a finished one the score with the total
// and "Next level" or "Menu", and after the last level the scores and the way back to the main menu.
// While the answer is being acted on (the next level or the restart is a few seconds away) the card
// says so and its buttons rest.

namespace engine {
class World;
class WorldObject;
}  // namespace engine
class LevelController;
class MultiplayerHandler;
class PauseButton;

namespace confluence {

/// Builds the three splashes under `canvas`, bound to `controls`, and wires them into the level
/// controller (the splashes, their texts and marks) and the orchestrator (titles).
void BuildEndOfLevelSplashes(engine::World& world, engine::WorldObject& canvas, LevelController& levels,
                             MultiplayerHandler& handler, PauseButton& controls);

}  // namespace confluence
