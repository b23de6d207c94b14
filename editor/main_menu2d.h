#pragma once
// The editor's main menu: open the editor, or pick a saved map on the picker page and play it. The
// picker offers the registered maps in registry order, one at a time; the arrows step through them and
// wrap at both ends. The chosen map crosses to the play scene by name, through the settings store.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "map/map.h"

namespace engine {
class SettingsStore;
class Text;
class UiImage;
}  // namespace engine

namespace Tesk {

class MainMenu2D : public engine::Behaviour {
 public:
  // Scene objects (set with the scene); a panel is shown while its object is active.
  engine::Handle<engine::WorldObject> mainMenu;          ///< the menu's first page
  engine::Handle<engine::WorldObject> mapSelectionMenu;  ///< the map picker page
  engine::Handle<engine::Text> mapText;                  ///< name of the map on show
  /// Present on the picker page; not filled.
  engine::Handle<engine::Text> descriptionText, authorText;
  engine::Handle<engine::UiImage> previewImage;
  /// Where PlayMap stores the map's name (the scene's store, which outlives this behaviour). Without
  /// one PlayMap stores nothing and stays.
  engine::SettingsStore* settings = nullptr;

  /// The maps offered, in registry order; filled by MapSelector.
  std::vector<std::shared_ptr<Map>> maps;
  /// Index of the map on show; always inside `maps` while the picker shows one.
  std::int32_t mapIndex = 0;

  /// Loads the scene "Tesk_MapEditor2D".
  void MapEditor();
  /// Shows the picker page with the maps of a freshly read map directory, the first on show.
  void MapSelector();
  /// Back to the first page.
  void CancelMapSelector();
  /// The next map, the first after the last; nothing without maps.
  void NextMap();
  /// The previous map, the last before the first; nothing without maps.
  void PreviousMap();
  /// Stores the shown map's name under "Tesk_MapName" and loads "Tesk_PlayScene2D"; nothing without maps.
  void PlayMap();

 private:
  void ShowMapName();
};

}  // namespace Tesk
