#pragma once
// The main menu: the game's name over the calm backdrop with the two characters standing either side,
// the big "Play" button (single player; the online issue adds the two-player buttons beside it), and
// the volume of the music and of the sound effects, which are remembered.

namespace engine {
class SettingsStore;
class World;
class WorldObject;
}  // namespace engine
class MultiplayerHandler;

namespace confluence {

/// The audio groups the two sliders set: every source of the music, and every other sound.
inline constexpr const char* kMusicGroup = "Music";
inline constexpr const char* kEffectsGroup = "Effects";

/// Builds the menu under `canvas` and wires it into the orchestrator (MainMenu, PlaySingleButton). The
/// volumes are kept in `settings`.
engine::WorldObject& BuildMainMenu(engine::World& world, engine::WorldObject& canvas,
                                   MultiplayerHandler& handler, engine::SettingsStore& settings);

}  // namespace confluence
