#pragma once
// The map editor's three scenes, registered together by each program that offers the editor: its menu
// "Tesk_MainMenu2D", the editor "Tesk_MapEditor2D" (with its play-test key and the way back from a
// play-test) and the play scene "Tesk_PlayScene2D".

namespace engine {
class SceneRegistry;
}

namespace confluence {

void RegisterEditorScenes(engine::SceneRegistry& registry);

}  // namespace confluence
