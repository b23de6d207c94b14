#pragma once
// The names the editor's scenes hand each other: the three scenes, and the settings key under which the
// map to play crosses from the menu to the play scene.

namespace Tesk {

/// The editor's main menu (MainMenu2D); the editor screen returns here.
inline constexpr const char* kMainMenu2DScene = "Tesk_MainMenu2D";
/// The map editor.
inline constexpr const char* kMapEditor2DScene = "Tesk_MapEditor2D";
/// Plays one map (PlayScene).
inline constexpr const char* kPlayScene2DScene = "Tesk_PlayScene2D";
/// Settings-store key, a string: the registered name (file name with extension) of the map to play.
inline constexpr const char* kMapNameKey = "Tesk_MapName";

}  // namespace Tesk
