#pragma once
// The footprint of a placeable template: how many grid cells it covers, whether it snaps to the grid,
// how it may rotate and whether it may overlap others. On creation it adds its own box collider (the
// footprint collider) of size (sizeX, sizeY); templates never pre-assign one.
//
// Overlap checks (PlacementObstruction2D) count an object only while it is on the footprint or
// editing layer ("Tesk_Obstruction", "Tesk_Editing"); the placement controllers put objects there.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/bounds2d.h"
#include "engine/physics/box_collider2d.h"

namespace Tesk {

class Obstruction2D : public engine::Behaviour {
 public:
  int32_t sizeX = 1;
  int32_t sizeY = 1;
  bool snapToGrid = true;
  /// This object may be placed over others.
  bool allowOverlappingObstructions = false;
  /// Other objects may be placed over this one.
  bool doNotDisturbOtherObstructions = false;
  bool rotationSnap = true;
  /// Rotation step in degrees.
  int32_t snapAngle = 90;
  /// The footprint collider, added by the creation step (or SetDimensions). Owned by the object.
  engine::Handle<engine::BoxCollider2D> boxCollider;

  /// Sets the size, adds the footprint collider if missing and sizes it to (x, y).
  void SetDimensions(int32_t x, int32_t y);
  /// (sizeX, sizeY).
  engine::Vec2 GetDimensions() const;
  /// The footprint as it lies after the object's rotation about Z (sizes swapped at 90 and 270 degrees).
  virtual engine::Vec2 GetDimensionsWithRotation() const;
  /// World-space box of the footprint collider; an empty box at the object's position when it has none.
  engine::Bounds2D GetBounds() const;
  /// Moves the object so that its (rotated) footprint covers whole cells; Z is kept.
  virtual void SnapToGrid();

  bool IsSnappedToGrid() const { return snapToGrid; }
  bool AllowOverlappingObstructions() const { return allowOverlappingObstructions; }
  bool DoNotDisturbOtherObstructions() const { return doNotDisturbOtherObstructions; }
  bool IsRotationSnapped() const { return rotationSnap; }
  int32_t GetRotationSnapAngle() const { return snapAngle; }
  void ToggleRotationSnap(bool isEnabled) { rotationSnap = isEnabled; }
  void SetRotationSnapAngle(int32_t angle) { snapAngle = angle; }

 protected:
  /// The creation step: adds the footprint collider when none is remembered.
  void OnCreated() override;
  /// The footprint collider belongs to the footprint: a placed object that loses its footprint must not
  /// keep an invisible solid box (it would wall off gates and levers).
  void OnDestroyed() override;
};

}  // namespace Tesk
