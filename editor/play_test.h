#pragma once
// Play-testing the map being edited: F5 in the editor writes the map as it stands to a copy of its own
// in the data folder (never the map directory, which the game lists) and plays that copy in the play
// scene with the real gameplay; the back key there returns to the editor, which reopens the copy, so the
// map is as it was, saved or not, with its undo history and the view as they were. A map without both
// start objects cannot be played (the characters would have nowhere to stand): F5 then says so on screen
// and stays in the editor. The play-test's state crosses the scene loads in a per-world slot.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/edit_history.h"
#include "editor/map_details.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "map/map_attributes.h"
#include "map/map_manager2d.h"

namespace engine {
class World;
}

namespace Tesk {

/// Where a play-test's copy is written: "<data folder>/PlayTest".
std::filesystem::path PlayTestFolder();

/// Where the editor camera looked.
struct EditorView {
  engine::Vec3 position{0, 0, 0};
  float orthographicSize = 0;
};

/// The play-test of a world, kept across its scene loads.
struct PlayTestState {
  enum class Stage { none, playing, returning };
  Stage stage = Stage::none;
  std::string fileName;     ///< the copy's file name in PlayTestFolder(), which the play scene plays
  MapAttributes editedMap;  ///< the name and size the editor screen had for the map
  MapDetails details;       ///< the save dialog's author, description and picture
  std::string
      partlyLoadedMap;  ///< the file the map was read from in part, which a save must not overwrite unasked
  std::shared_ptr<EditHistory::Kept> history;  ///< the editor's undo history, when it had one
  std::optional<EditorView> view;              ///< the editor camera's view, when it had one
};
PlayTestState& PlayTestOf(engine::World& world);

/// Writes the map root's objects to the copy and loads the play scene. False (the editor stays as it is)
/// when a start object is missing (said on screen with the puzzle check's words), the world has no map
/// manager or the copy cannot be written (logged).
bool StartPlayTest(engine::World& world);
/// The play scene's way back: loads the editor scene, which reopens the copy.
void EndPlayTest(engine::World& world);
/// Called right after the editor scene is built: adds the F5 key, and when a play-test is coming back,
/// reopens its copy in the editor at the first frame (after every start hook of the screen has run).
void AttachPlayTestToEditor(engine::World& world);

/// Reads the play-test copy as a map registered under its file name; nullptr (logged) when it cannot be
/// read. `reader` reads the header.
std::shared_ptr<Map> ReadPlayTestMap(MapManager& reader, const std::string& fileName);

/// The play scene's map manager during a play-test: its registry holds the copy alone, so the level
/// starts, restarts and reloads from the copy, and no saved map of the same name stands in for it.
class PlayTestMapManager2D : public MapManager2D {
 public:
  explicit PlayTestMapManager2D(std::shared_ptr<Map> copy) : _copy(std::move(copy)) {}
  void LoadMaps() override;

 private:
  std::shared_ptr<Map> _copy;
};

/// F5 starts a play-test of the map being edited.
class PlayTestKey : public engine::Behaviour {
 protected:
  void OnUpdate() override;
};

}  // namespace Tesk
