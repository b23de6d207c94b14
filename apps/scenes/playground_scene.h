#pragma once
// "Playground": a scene for trying the characters and every level element without a level of the game.
// It loads content/Playground/Playground.xml in play mode, places Pyrok under control and Vodrin idle at
// the map's start objects, and shows the score, a pause control with its pause screen (resume, switch
// character) and the on-screen left, right and jump buttons. The keyboard plays too: arrows or A/D run,
// Space jumps, Tab switches characters.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

inline constexpr const char* kPlaygroundScene = "Playground";
/// The map the scene loads, relative to the shipped content folder.
inline constexpr const char* kPlaygroundMap = "Playground/Playground.xml";

/// Builds the scene into `world` (which must have its resource store set).
void BuildPlaygroundScene(engine::World& world);
/// Registers "Playground" with the scene registry.
void RegisterPlaygroundScene(engine::SceneRegistry& registry);

}  // namespace confluence
