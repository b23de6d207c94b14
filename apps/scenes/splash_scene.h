#pragma once
// "Splash": the first thing the player sees. The game's name rises out of the night on the menus' calm
// backdrop while the application settles (the display is kept awake from here on), and after three
// seconds the game's main scene, "Game", takes over with the same backdrop, so the hand-over shows no
// seam.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

inline constexpr const char* kSplashScene = "Splash";

void BuildSplashScene(engine::World& world);
/// Registers "Splash" with the scene registry.
void RegisterSplashScene(engine::SceneRegistry& registry);

}  // namespace confluence
