#pragma once
// The map manager every scene uses: the scene-wide footprint validity, and the object loader that turns a
// map's "Prefab" elements into world objects under the map root.
//
// Loading, in short: for each element in document order, read its name, switch a dark level on for
// "Special Blocks_DarkLevelRing", read Pos and Rot, create the object from its template (or the
// placeholder) under the map root and raise OnObjectPlaced (the editor's hook takes the object's footprint
// off for play, or keeps it for editing). With paced loading the work is cut into slices of
// loadingMaxFrameTime ms of real time, one slice per drawn frame; the check comes before each element, so
// a slice handles at least one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "map/map_manager.h"
#include "map/map_validity_check.h"

namespace Tesk {

class MapManager2D : public MapManager {
 public:
  /// The map name of dark levels' ring object.
  static constexpr const char* kDarkLevelRingName = "Special Blocks_DarkLevelRing";

  /// The footprint check IsMapValid asks (set with the scene); without one every map is valid.
  std::shared_ptr<const MapValidityCheck> validityCheck;

  MapManager2D() = default;

  /// True when the validity check allows every placed object.
  bool IsMapValid() override;
  /// The objects the validity check does not allow.
  std::vector<engine::WorldObject*> GetInvalidObjects() override;

  /// The loader. Ends after the last element (then, with a callback, reports (true, "Load time ...
  /// seconds") and raises OnMapLoaded with the map root) or at the first unreadable or non-finite
  /// coordinate when a callback is present (reported as (false, "Invalid position value, " + name) or
  /// "Invalid rotation value, "; OnMapLoaded is not raised). A text that does not parse is reported as
  /// (false, "Map file <name> cannot be read: <reason>"). Ends without a callback when this manager's
  /// object is destroyed or deactivated during a pause.
  engine::Routine LoadMapObjects(std::shared_ptr<Map> map, bool useLoadBalancing,
                                 MapLoadedCallback mapLoadedCallback) override;

  /// How far the running load has come, from 0 to 1 (elements handled of the map's elements); 1 when
  /// no load runs. A loading screen's bar reads it.
  float LoadFraction() const;

 private:
  std::size_t _loadTotal = 0;
  std::size_t _loadDone = 0;

  void DarkLevelActivate(bool isDarknessActive);
  const engine::ObjectTemplate* Placeholder();
  /// The registered template of a placed object's name (its group given), or nullptr.
  const engine::ObjectTemplate* RegisteredTemplate(const std::string& name,
                                                   const std::optional<std::string>& group);
  /// The placeholder for a name without a registered template, with the warning; nullptr when there is
  /// no placeholder either.
  const engine::ObjectTemplate* PlaceholderFor(const std::string& name);
  engine::WorldObject& Place(const engine::ObjectTemplate& objectTemplate,
                             const std::optional<std::string>& group, engine::Vec3 position,
                             engine::Vec3 rotation);
};

}  // namespace Tesk
