#pragma once
// The simple placement method in the 2D editor (see SimpleObjectPlacementController): the carried object
// follows the pointer at defaultZPlane and snaps to the grid; a click places it in the cell under the
// pointer when its placement checker, asked at the click, allows, and carries a fresh copy; editing picks a
// placed object up (it is destroyed and a copy carried in its place); deleting destroys the object under the
// pointer. The left and right keys turn the carried object by its footprint's snap angle, or by 1 degree
// without rotation snap.
//
// A held press paints, fills a rectangle or erases (see PaintStroke). Edits are recorded into the world's
// EditHistory when it has one.

#include <optional>
#include <string>

#include "editor/paint_stroke.h"
#include "editor/simple_object_placement_controller.h"
#include "engine/core/handle.h"

namespace Tesk {

class Obstruction2D;
class PlacementObstruction2D;

class SimpleObjectPlacementController2D : public SimpleObjectPlacementController {
 public:
  /// The z coordinate given to the carried object.
  float defaultZPlane = -1;
  /// Size and snap settings of the carried object.
  engine::Handle<Obstruction2D> currentObjectObstruction2D;
  /// The carried object's placement checker.
  engine::Handle<PlacementObstruction2D> currentPlacementObstruction2D;

  SimpleObjectPlacementController2D() : _stroke(*this) {}

  /// The click of the base, and the stroke of a press held (ignored while Space pans the view).
  void HandleLeftClick(ButtonStatus status) override;
  /// Moves the carried object to `point` (at defaultZPlane, snapped when it snaps) and returns where it
  /// now stands; nothing when nothing is carried.
  std::optional<engine::Vec3> MoveCarriedTo(engine::Vec2 point);
  /// Puts the carried object down where it stands when it may stand there, and carries a fresh copy (or,
  /// for a picked-up object, returns to editing). False when it may not stand there.
  bool StampWhereCarried();

  /// Carries a new object: its group is the text before the first "_" of `objectName` (else the current
  /// palette group). Without such a template: the error "Object <name> does not seem to exist", viewing.
  void CreateObject(const std::string& objectName) override;
  /// On Down while placing: turn the carried object by -(snap angle) or -1 degree about Z.
  void HandleRotateLeft(ButtonStatus status) override;
  void HandleRotateRight(ButtonStatus status) override;

 protected:
  void OnEnabled() override;
  /// Unsubscribes, parks the box and deselects the carried object's checker (the object stays: the
  /// placement method switch has already returned the controller to viewing, which destroys it).
  void OnDisabled() override;

  void Place() override;
  void Edit() override;
  void Delete() override;
  void ShowHighlightObject(engine::Color color) override;
  void MoveObject() override;
  void OnCarriedObjectDropped() override;

 private:
  /// The rotation step of the carried object, in degrees.
  int RotationStep() const;

  PaintStroke _stroke;
};

}  // namespace Tesk
