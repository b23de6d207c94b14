#pragma once
// A headless world with the session objects of the game's scenes and a throw-away data folder whose map
// directory holds small levels: a floor, both start objects and both exit gates.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "apps/scenes/session_objects.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/ui/rect_transform.h"
#include "map/quill_map_editor.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/content_world.h"

class SessionWorld : public ContentWorld {
 protected:
  SessionWorld() {
    engine::SetDataFolderOverride(data.Path());
    session = confluence::BuildSessionObjects(world);
    handler = session.handler;
    levels = session.levels;
  }
  ~SessionWorld() override { engine::SetDataFolderOverride({}); }

  /// A level file in the map directory: a floor twelve cells long, the starts on the left, the gates on
  /// the right, and `extra` Prefab elements.
  void WriteLevel(const std::string& fileName, const std::string& extra = "") {
    std::string objects;
    auto add = [&objects](const std::string& name, float x, float y) {
      objects += fmt::format(
          "<Prefab><Name>{}</Name><Pos><X>{}</X><Y>{}</Y><Z>0</Z></Pos><Rot><X>0</X><Y>0</Y><Z>0</Z></Rot>"
          "</Prefab>\n",
          name, x, y);
    };
    for (int x = 0; x < 12; ++x) add("Blocks_StoneBlock", x + 0.5f, 0.5f);
    add("Start_Pyrok", 1.5f, 2);
    add("Start_Vodrin", 3.5f, 2);
    add("Gate_Red", 8.5f, 2);
    add("Gate_Blue", 10.5f, 2);
    const std::string xml = fmt::format(
        "<?xml version=\"1.0\" "
        "encoding=\"utf-8\"?>\n<Map><MapInfo><MapName>{}</MapName><Size><Width>25</Width>"
        "<Height>14</Height></Size></MapInfo><GameObjects>\n{}{}</GameObjects></Map>\n",
        fileName, objects, extra);
    const std::filesystem::path folder = Tesk::QuillMapEditor::MapDirectory();
    std::filesystem::create_directories(folder);
    engine::WriteFileAtomic(folder / fileName, xml);
  }

  /// The levels as the updater would hand them over: one record per file, in the order given.
  void UseLevels(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) {
      WriteLevel(name);
      handler->LevelFiles.push_back(name);
      handler->UserGameData.push_back(NewLevelData(name));
    }
    handler->UpdateComplete();
  }

  /// A level list container one page (900 × 600) wide, as the scene lays it out.
  void GiveLevelListARect() {
    engine::WorldObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().sizeDelta = {1280, 720};
    engine::RectTransform& view = engine::CreateElement(world, "ScrollView", canvas, {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 600}, {0, 0});
    engine::RectTransform& content = engine::CreateElement(world, "LevelContainer", view.Owner(), {0, 1},
                                                           {0, 1}, {0, 1}, {900, 600}, {0, 0});
    levels->ScrollView = &view;
    levels->LevelContainer = &content;
  }

  /// A scene panel object, shown.
  engine::Handle<engine::WorldObject> Panel(const std::string& name) {
    return engine::Handle<engine::WorldObject>(&world.CreateObject(name));
  }

  /// Plays the level of the list's button `index` and runs until it has loaded.
  void PlayAndLoad(std::size_t index) {
    handler->PlaySingleButtonPressed();
    handler->PlayLevel(levels->levelButtonsLst.at(index).Get());
    RunFrames(5);
  }

  /// Runs `seconds` of game time in whole physics-step frames.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }

  engine::testing::TempFolder data;
  confluence::SessionObjects session;
  MultiplayerHandler* handler = nullptr;
  LevelController* levels = nullptr;
};
