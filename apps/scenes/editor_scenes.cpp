#include "apps/scenes/editor_scenes.h"

#include "apps/scenes/editor_menu_scene.h"
#include "apps/scenes/editor_play_scene.h"
#include "apps/scenes/map_editor_scene.h"
#include "editor/play_test.h"
#include "engine/core/scene_registry.h"

namespace confluence {

namespace {

// The editor as its screen builds it, with the play-test's key and way back added once it stands.
void RegisterEditorWithPlayTest(engine::SceneRegistry& registry) {
  RegisterMapEditorScene(registry);
  const engine::SceneRegistry::Builder* built = registry.Find(kMapEditorScene);
  if (!built) return;
  registry.Register(kMapEditorScene, [screen = *built](engine::World& world) {
    screen(world);
    Tesk::AttachPlayTestToEditor(world);
  });
}

}  // namespace

void RegisterEditorScenes(engine::SceneRegistry& registry) {
  RegisterEditorMenuScene(registry);
  RegisterEditorWithPlayTest(registry);
  RegisterEditorPlayScene(registry);
}

}  // namespace confluence
