#pragma once
// The editor runtime object: the one place through which the map runtime and the editor find the map
// manager, the object registry, the placement controllers and their settings, and the edit/play mode.
// Present in the game's scenes too, since levels load through it. Reach it with Instance(world).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "map/map_editor_settings.h"
#include "map/placement_controller.h"
#include "map/prefab_group.h"
#include "map/singleton.h"

namespace Tesk {

class MapManager;
class PrefabManager;

class QuillMapEditor : public Singleton<QuillMapEditor>, public MapEditorSettings {
 public:
  enum class PlacementMethod { Simple = 0, Advanced = 1 };
  enum class Mode { edit = 0, play = 1 };

  std::vector<PrefabGroup> prefabGroups;
  /// The group shown in the editor's palette; none until one is chosen.
  std::optional<PrefabGroup> currentPrefabGroup;
  engine::Handle<MapManager> mapManager;
  engine::Handle<PrefabManager> prefabManager;
  /// Optional: scenes without placement (the game) leave them empty.
  engine::Handle<PlacementController> simpleObjectPlacementController;
  engine::Handle<PlacementController> advancedObjectPlacementController;
  PlacementMethod placementMethod = PlacementMethod::Simple;
  /// Always starts in edit; change it only through SwitchToPlayMode / SwitchToEditMode.
  Mode currentMode = Mode::edit;

  /// Raised after every mode switch.
  engine::Event<> OnModeChanged;
  /// Raised after every placement method change.
  engine::Event<> OnSwitchPlacementMethod;

  QuillMapEditor() = default;

  /// The map directory (application data folder + Assets/Resources/levels/Output); also stored in
  /// mapDirectoryBuild and mapDirectoryEditor.
  std::string GetmapDirectoryBuild();
  /// The same path, for code that runs without an editor runtime in its world.
  static std::string MapDirectory();

  /// Returns both controllers to viewing, enables only the one of `pm`, raises OnSwitchPlacementMethod.
  virtual void SetPlacementMethod(PlacementMethod pm);
  PlacementMethod GetPlacementMethod() const { return placementMethod; }

  void SwitchToPlayMode();
  void SwitchToEditMode();
  bool IsInEditMode() const { return currentMode == Mode::edit; }
  bool IsInPlayMode() const { return currentMode == Mode::play; }

 protected:
  /// Computes the map directory; replaces the single-instance checks of the base.
  void OnCreated() override;
  void OnStart() override;
};

}  // namespace Tesk
