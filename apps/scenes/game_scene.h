#pragma once
// "Game", the game's main scene: the session objects every level needs, and the screens around them —
// the updater's screen, the main menu, the level list, the loading curtain, the play screen with its
// pause screen, the end-of-level questions, the message popup and the rate prompt — wired into the
// orchestrator's and the level controller's handles; a camera on the character under control, the
// darkness of dark levels, and the music.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

inline constexpr const char* kGameScene = "Game";
/// The music that loops through the whole scene.
inline constexpr const char* kGameMusic = "Audio/Music";

/// Builds the scene into `world` (which must have its resource store set).
void BuildGameScene(engine::World& world);
/// Registers "Game" with the scene registry.
void RegisterGameScene(engine::SceneRegistry& registry);

}  // namespace confluence
