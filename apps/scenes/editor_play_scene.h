#pragma once
// "Tesk_PlayScene2D", where the map editor plays one map: the map chosen in the editor's menu (or, during
// a play-test, the editor's copy of the map being edited) with both characters and the game's own rules,
// score, play screen and end-of-level questions. A loading screen covers it until the map has loaded;
// the back key shows the pause overlay (time goes on behind it), or during a play-test returns to the
// editor. Progress is never written: playing a map here does not touch the game's record.

namespace engine {
class World;
class SceneRegistry;
}  // namespace engine

namespace confluence {

/// Builds the scene into `world` (which must have its resource store set).
void BuildEditorPlayScene(engine::World& world);
/// Registers "Tesk_PlayScene2D".
void RegisterEditorPlayScene(engine::SceneRegistry& registry);

}  // namespace confluence
