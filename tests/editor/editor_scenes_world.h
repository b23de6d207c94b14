#pragma once
// A headless world with the editor's three scenes registered (and a stand-in "Game"), the shipped
// templates, a private data folder and scripted input. Scenes are entered by name; Frame() runs 0.02 s
// frames; RunUntil runs frames until a condition holds (map loads are paced by real time).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "apps/scenes/editor_scenes.h"
#include "apps/scenes/map_runtime.h"
#include "editor/editor_scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/paths.h"
#include "engine/render/render_components.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "map/quill_map_editor.h"
#include "tests/map/map_test_world.h"

class EditorScenesWorld : public ::testing::Test {
 protected:
  EditorScenesWorld() : store(maptest::ContentResources()) {
    engine::SetDataFolderOverride(data.path());
    engine::log::SetConsoleEnabled(false);
    // As the programs do before any template is read.
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    Tesk::RegisterMapTemplateComponents();
    confluence::RegisterEditorScenes(scenes);
    scenes.Register("Game", [](engine::World&) {});
    world = std::make_unique<engine::World>();
    world->SetResources(&store);
    world->SetSceneRegistry(&scenes);
    auto source = std::make_unique<engine::ScriptedInput>();
    script = source.get();
    world->GetSystem<engine::InputSystem>().SetSource(std::move(source));
  }
  ~EditorScenesWorld() override {
    world.reset();
    engine::SetDataFolderOverride({});
  }

  void Enter(const std::string& scene) {
    world->LoadScene(scene);
    Frame(2);
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) world->RunFrame(0.02);
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  /// Presses and releases a key over two frames.
  void TapKey(engine::KeyCode key) {
    script->At(script->FramesTaken(), engine::InputEvent::KeyDown(key));
    Frame();
    script->At(script->FramesTaken(), engine::InputEvent::KeyUp(key));
    Frame();
  }
  /// Clicks the button of that object name; false when the scene has none.
  bool Click(const std::string& name) {
    engine::WorldObject* object = world->FindObjectByName(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->Click();
    Frame();
    return true;
  }
  bool Shown(const std::string& name) const {
    const engine::WorldObject* object = world->FindObjectByName(name);
    return object && object->ActiveInHierarchy();
  }
  static std::filesystem::path MapDir() { return Tesk::QuillMapEditor::MapDirectory(); }
  static void WriteMap(const std::string& fileName, const std::string& text) {
    std::filesystem::create_directories(MapDir());
    engine::WriteFileAtomic(MapDir() / fileName, text);
  }
  /// A shipped level with both characters' starts and exits.
  /// A small playable level (both starts, both gates, a diamond) from the test fixtures.
  static std::string ShippedLevel() {
    return maptest::ReadAll(std::filesystem::path(CONFLUENCE_FIXTURES_DIR) / "levels" / "walk_to_gates.xml");
  }

  maptest::TempFolder data;
  engine::ResourceStore store;
  engine::SceneRegistry scenes;
  std::unique_ptr<engine::World> world;
  engine::ScriptedInput* script = nullptr;
};
