#pragma once
// The three questions at the end of a level, each a card over the dimmed level: after a failed level
// "Try again?" with what happened (yes restarts, no returns to the menu), after a finished one the
// score with the total, the diamonds taken and the time, and "Next level" or "Menu", and after the last
// level the same and the way back to the main menu. A death shows on the character (the death cue)
// for a moment before its question.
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

/// Seconds a death is shown on the character before the restart question comes.
inline constexpr double kDeathCueSeconds = 0.8;

/// Builds the three splashes under `canvas`, bound to `controls`, and wires them into the level
/// controller (the splashes, their texts and marks) and the orchestrator (titles).
void BuildEndOfLevelSplashes(engine::World& world, engine::WorldObject& canvas, LevelController& levels,
                             MultiplayerHandler& handler, PauseButton& controls);

}  // namespace confluence
