#pragma once
// The 2D editor's screen (see MapEditorUIManager): a new map resizes the 2D grid and the camera bounds, a
// save refused on an invalid map glides the 2D camera onto the first invalid object, a finished load shows
// the grid at the map's size with the camera bounds of that size, and the way back leads to the scene
// "Tesk_MainMenu2D".

#include <string>
#include <vector>

#include "editor/map_editor_ui_manager.h"

namespace Tesk {

class Grid2D;

/// The 2D editor's screen: the grid, the 2D camera and the menu scene "Tesk_MainMenu2D".
class MapEditorUIManager2D : public MapEditorUIManager {
 public:
  static constexpr const char* kMainMenuScene = "Tesk_MainMenu2D";

  MapEditorUIManager2D() = default;

  void HandleFocusOnObjectEvent(ButtonStatus status) override;
  void CreateNewMap() override;
  void SaveMap() override;
  void OnMapLoaded(bool success, const std::string& message) override;
  void MainMenu() override;

 protected:
  void MapAboutToLoad() override;

 private:
  /// The save dialog's fields that are still empty ("a name", "an author", ...).
  std::vector<std::string> MissingSaveFields() const;
  /// Writes the map, with its details beside it, under the typed name `typedName` (a usable file name).
  void WriteMap(const std::string& typedName);
  /// The grid takes the loaded map's size (currentMapAttributes), clamped into the new-map range.
  void FitGridToMap(Grid2D& grid);
};

}  // namespace Tesk
