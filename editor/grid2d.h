#pragma once
// The editor's visible grid, which also marks the area inside which objects may be placed. Its object
// carries an Obstruction2D whose size is the map size; the grid's footprint collider is made a trigger,
// so the placement area never blocks or hides anything in the world.
//
// Template: a Grid2D + Obstruction2D object with a child "grid" (a unit quad drawn with a tiled
// one-cell texture): content/Resources/MapEditor/Grid2D.json.

#include "editor/bounds.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/world_object.h"
#include "map/singleton.h"

namespace Tesk {

class Obstruction2D;

class Grid2D : public Singleton<Grid2D> {
 public:
  /// The name of the child taken as the grid surface when `grid` was not set by the scene.
  static constexpr const char* kSurfaceChildName = "grid";

  /// The visible grid surface (a unit-size quad with a renderer whose texture is one cell).
  engine::Handle<engine::WorldObject> grid;

  /// Makes the grid x by y cells: the surface gets its own material tiled (x, y), the footprint is
  /// resized and the grid object snapped (odd sizes centre on a cell centre, even ones on a grid line),
  /// and the surface is scaled to (x, y, 1) at local position 0.
  void SetGridSize(int x, int y);
  /// (width, height) in cells, from the footprint; (0, 0) without one.
  engine::Vec2 GetGridSize() const;
  /// A box centred on the footprint collider's offset (x, y, 0) relative to the grid object, of size
  /// (width, height, largest float). Callers add the grid object's world position.
  Bounds GetBounds() const;
  void ShowGrid();
  void HideGrid();

  /// The editor scene's start-up step: when the world has no grid, creates one from `gridPrefab` at the
  /// origin with no rotation, named as the template, as a child of `parent` (the map manager's object),
  /// and hides it. Returns the new grid's object, or nullptr when the world already had a grid.
  static engine::WorldObject* CreateIfMissing(engine::World& world, const engine::ObjectTemplate& gridPrefab,
                                              engine::WorldObject& parent);

  /// The grid's footprint (on the same object), or nullptr.
  Obstruction2D* Footprint() const;

 protected:
  void OnCreated() override;
  /// Start-up: SetGridSize with the footprint's size, then HideGrid.
  void OnStart() override;
};

}  // namespace Tesk
