#pragma once
// The map manager every scene uses: the 2D grid at start-up, the scene-wide footprint validity, and the
// object loader that turns a map's "Prefab" elements into world objects under the map root.
//
// Loading, in short: for each element in document order, read its name, switch a dark level on for
// "Special Blocks_DarkLevelRing", read Pos and Rot, create the object from its template (or the
// placeholder) under the map root and drop its editor footprint. With paced loading the work is cut into
// slices of QuillMapEditor::loadingMaxFrameTime ms of real time, one slice per drawn frame; the check
// comes before each element, so a slice handles at least one.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "map/map_manager.h"

namespace Tesk {

class MapManager2D : public MapManager {
 public:
  /// The map name of dark levels' ring object.
  static constexpr const char* kDarkLevelRingName = "Special Blocks_DarkLevelRing";

  MapManager2D() = default;

  /// True when every active placement checker of the world allows its object.
  bool IsMapValid() override;
  /// The objects of the active checkers that do not.
  std::vector<engine::WorldObject*> GetInvalidObjects() override;

  /// The loader. Ends after the last element (then, with a callback, reports (true, "Load time ...
  /// seconds") and runs the smart-sprite step on the map root) or at the first unreadable coordinate
  /// when a callback is present (reported as (false, "Invalid position value, " + name) or "Invalid
  /// rotation value, "; no sprite step). Ends without a callback when this manager's object is destroyed
  /// or deactivated during a pause.
  engine::Routine LoadMapObjects(std::shared_ptr<Map> map, bool useLoadBalancing, MapLoadedCallback mapLoadedCallback) override;

 protected:
  /// Creates the grid (when gridPrefab is set and the world has no Grid2D), then builds the registry.
  void OnStart() override;

 private:
  void DarkLevelActivate(bool isDarknessActive);
  const engine::ObjectTemplate* Placeholder();
};

}  // namespace Tesk
