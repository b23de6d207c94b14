#pragma once
// While an object is placed or moved in the editor, this checker watches whether its footprint lies
// inside the grid and whether it overlaps another object's footprint, shows the verdict as a translucent
// green or red box around the object, and keeps it in `canBuild`. Added at run time by the placement
// controllers (which call Initialize right after adding it); it stays on the placed object, and the map
// validity check reads it.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/material.h"

namespace Tesk {

class PlacementObstruction2D : public engine::Behaviour {
 public:
  static constexpr engine::Color kValidColor{0, 1, 0, 0.2f};
  static constexpr engine::Color kInvalidColor{1, 0, 0, 0.2f};
  /// How much the footprint sensor is shrunk in X and Y, so neighbours that only touch do not overlap.
  static constexpr float kSensorShrink = 0.1f;
  /// A move shorter than this (world distance) is not a move.
  static constexpr float kMoveThreshold = 0.01f;
  static constexpr const char* kCubeName = "canBuildCube";

  /// The object may stay where it is.
  bool canBuild = true;
  /// Overlaps are ignored (set from the footprint's allowOverlappingObstructions after Initialize).
  bool allowClipping = false;
  /// The footprint collider, used as an overlap sensor (set by Initialize).
  engine::Handle<engine::BoxCollider2D> boxCollider;
  /// Colour of the indicator box (owned here, shared with the box's renderer).
  std::shared_ptr<engine::Material> canBuildMaterial;
  /// The indicator box, a child of the object.
  engine::Handle<engine::WorldObject> canBuildCube;
  /// No overlap report has arrived since the object was last outside the grid.
  bool noTriggerEvents = true;
  /// The object is no longer being edited.
  bool deselected = false;
  /// Position at the last detected move.
  engine::Vec3 lastPosition{0, 0, 0};
  /// Footprints of other objects that overlap this one.
  std::vector<engine::Handle<engine::Collider2D>> activeColliders;
  /// The verdict is taken by CheckNow each time the object is moved (the object the simple method
  /// carries): the overlap reports and the per-frame check leave it alone, since they come a physics step
  /// or more after a move, and the colour shown must be the verdict a click there gets.
  bool judgedOnMove = false;

  /// Prepares the object: a simulated kinematic body that does not rotate, the footprint collider as a
  /// trigger sensor shrunk by 0.1, the indicator box, and every other collider of the object and its children
  /// disabled except the axis handles. Call once, right after adding the checker.
  void Initialize();
  /// The object is being edited: shows the indicator box.
  virtual void Select();
  /// Editing ends: the object goes back to lastPosition; the box stays shown (red) only when invalid.
  virtual void Deselect();
  virtual void HideCube();
  virtual void ShowCube();

  /// True when the footprint sensor lies inside the grid (up to 0.1 beyond its edges). False without a
  /// grid or a sensor.
  bool IsInsideGrid() const;
  /// Judges the object where it stands now and returns canBuild: inside the grid, and (unless it may
  /// clip) its sensor overlapping no other footprint, asked of the physics at once. The overlap reports
  /// arrive only with the next physics step, which may be frames after a move: a click in between must
  /// not be judged by where the object was before. Also takes the position as the last one seen, so a
  /// Deselect that follows keeps the object here.
  bool CheckNow();

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

 protected:
  void OnUpdate() override;

 private:
  void CheckPosition();
  bool IsRelevant(const engine::Collider2D& other) const;
  /// The sensor overlaps a relevant footprint of another object, by a query of the physics now.
  bool OverlapsAnotherNow() const;
  void MarkOverlapped();
  void SetColor(engine::Color color);
};

}  // namespace Tesk
