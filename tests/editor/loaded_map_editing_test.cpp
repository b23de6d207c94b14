// A map that came from a file is edited like one made by hand, whichever way it reached the editor:
// opened from the map list, back from a play-test, or restored from an autosave. Driven through the
// editor's own input: the mode keys and clicks of the pointer on the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/map_autosave.h"
#include "editor/map_document_status.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/play_scene.h"
#include "engine/platform/window_title.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_image.h"
#include "map/map_manager.h"
#include "tests/editor/editor_scenes_world.h"

namespace {

using Tesk::MapEditorUIManager;

constexpr engine::Vec2 kLever{2.5f, -2.5f};
constexpr engine::Vec2 kLeverMovedTo{4.5f, -2.5f};
constexpr engine::Vec2 kStone{-1.5f, -3.5f};
constexpr engine::Vec2 kOtherStone{-0.5f, -3.5f};
// Both start objects, without which a play-test is refused.
constexpr engine::Vec2 kPyrokStart{-6.5f, 0};
constexpr engine::Vec2 kVodrinStart{-4.5f, 0};

class LoadedMapEditing : public EditorScenesWorld {
 protected:
  MapEditorUIManager& Screen() { return *MapEditorUIManager::Instance(*world); }
  engine::WorldObject& Root() { return Tesk::QuillMapEditor::Instance(*world)->mapManager->GetMapRoot(); }
  int CountAt(const std::string& name, engine::Vec2 at) {
    int n = 0;
    for (engine::WorldObject* o : Root().transform().Children())
      if (!o->IsDestroyPending() && o->Name() == name &&
          glm::distance(engine::Vec2(o->transform().Position()), at) < 1e-3f)
        ++n;
    return n;
  }
  int CountPlaced() {
    int n = 0;
    for (engine::WorldObject* o : Root().transform().Children()) n += o->IsDestroyPending() ? 0 : 1;
    return n;
  }
  void ClickAt(engine::Vec2 at) {
    const engine::Vec3 p = engine::Camera::Main(*world)->WorldToScreenPoint({at.x, at.y, 0});
    script->At(script->FramesTaken(), engine::InputEvent::Pointer({p.x, p.y}));
    Frame(3);
    script->At(script->FramesTaken(), engine::InputEvent::MouseDown(engine::MouseButton::Left));
    Frame();
    script->At(script->FramesTaken(), engine::InputEvent::MouseUp(engine::MouseButton::Left));
    Frame(2);
  }

  /// Makes "Yard" in the editor (both starts, a lever and two stones on a 16 x 10 grid), saves it and opens
  /// it again.
  void SaveAndOpenYard() {
    Enter(Tesk::kMapEditor2DScene);
    Screen().NewMapPanel();
    Screen().widthSlider->SetValue(16);
    Screen().heightSlider->SetValue(10);
    ASSERT_TRUE(Click("CreateButton"));
    Frame(30);  // the view settles on the new map
    for (const auto& [name, at] :
         {std::pair{"Lever_Red", kLever}, std::pair{"Blocks_StoneBlock", kStone},
          std::pair{"Blocks_StoneBlock", kOtherStone}, std::pair{"Start_Pyrok", kPyrokStart},
          std::pair{"Start_Vodrin", kVodrinStart}}) {
      Screen().HandleObjectSelection(name);
      Frame();
      ClickAt(at);
    }
    TapKey(engine::KeyCode::V);
    ASSERT_EQ(CountPlaced(), 5);
    Screen().SaveMapPanel();
    Frame();
    Screen().mapNameInput->SetText("Yard");
    Screen().mapAuthorInput->SetText("Tess");
    Screen().mapDescriptionInput->SetText("A lever and two stones");
    Screen().savePreviewImage->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(4, 4));
    ASSERT_TRUE(Click("SaveMapButton"));
    ASSERT_TRUE(std::filesystem::exists(MapDir() / "Yard.xml"));
    Screen().ConfirmLoadMap("Yard.xml");
    ASSERT_TRUE(RunUntil([&] { return CountPlaced() == 5; }));
    Frame(5);
  }
};

TEST_F(LoadedMapEditing, LoadedObjectsArePickedUpMovedDeletedAndKeepTheirCellWhicheverWayTheMapCameIn) {
  struct Way {
    const char* name;
    std::function<void()> bringBack;  // from the map opened in the editor
  };
  const Way ways[] = {
      {"opened from the map list", [] {}},
      {"back from a play-test",
       [this] {
         TapKey(engine::KeyCode::F5);
         Frame();
         ASSERT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
         auto* scene = world->FindObjectOfType<Tesk::PlayScene>();
         ASSERT_TRUE(RunUntil([&] { return scene->MapLoaded(); }));
         Frame(3);
         TapKey(engine::KeyCode::Escape);
         Frame();
         ASSERT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
       }},
      {"restored from an autosave",
       [this] {
         world->FindObjectOfType<Tesk::MapAutosave>()->SaveNow();
         Enter(Tesk::kMainMenu2DScene);
         // What a session that crashed leaves behind.
         std::ofstream(Tesk::AutosaveFolder::Default() / Tesk::MapAutosave::kMarkerName) << "running";
         Enter(Tesk::kMapEditor2DScene);
         ASSERT_TRUE(Click("RestoreButton"));
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    SaveAndOpenYard();
    way.bringBack();
    ASSERT_TRUE(RunUntil([&] { return CountPlaced() == 5; }));
    Frame(30);
    Screen().CancelSettings();

    TapKey(engine::KeyCode::E);
    ClickAt(kLever);  // picks the loaded lever up
    ClickAt(kLeverMovedTo);
    EXPECT_EQ(CountAt("Lever_Red", kLever), 0);
    EXPECT_EQ(CountAt("Lever_Red", kLeverMovedTo), 1) << "the loaded lever moved";

    TapKey(engine::KeyCode::X);
    ClickAt(kStone);
    EXPECT_EQ(CountAt("Blocks_StoneBlock", kStone), 0) << "the loaded stone is deleted";
    EXPECT_EQ(CountAt("Blocks_StoneBlock", kOtherStone), 1);

    Screen().HandleObjectSelection("Blocks_StoneBlock");
    Frame();
    ClickAt(kOtherStone);
    ClickAt(kLeverMovedTo);
    EXPECT_EQ(CountAt("Blocks_StoneBlock", kOtherStone), 1) << "no stone on a loaded stone";
    EXPECT_EQ(CountAt("Blocks_StoneBlock", kLeverMovedTo), 0) << "no stone on the moved lever";
    TapKey(engine::KeyCode::V);
    EXPECT_EQ(CountPlaced(), 4);
    Frame(20);
    EXPECT_EQ(engine::WindowTitle(*world), "Yard \u2022 - Confluence map editor");
    // Leave this map without being asked about it: the next way starts afresh.
    Tesk::MapAutosave* autosave = world->FindObjectOfType<Tesk::MapAutosave>();
    if (autosave) autosave->DismissRestore();
    std::filesystem::remove(MapDir() / "Yard.xml");
    world->LoadScene(Tesk::kMainMenu2DScene);
    Frame(2);
  }
}

}  // namespace

namespace {

// A diamond renames itself after its place once it starts; that is no change of the map.
TEST_F(LoadedMapEditing, AMapJustOpenedHasNoUnsavedChangesThoughItsDiamondsRenameThemselves) {
  WriteMap("Walk.xml", ShippedLevel());
  Enter(Tesk::kMapEditor2DScene);
  Screen().ConfirmLoadMap("Walk.xml");
  ASSERT_TRUE(RunUntil([&] { return CountPlaced() > 0; }));
  Frame(30);
  EXPECT_EQ(engine::WindowTitle(*world).find(Tesk::MapDocumentStatus::kUnsavedMark), std::string::npos)
      << engine::WindowTitle(*world);
}

}  // namespace
