#pragma once
// The advanced placement method in the 2D editor (see AdvancedObjectPlacementController): selection by the
// pointer probe, moves along X or Y with the grab offset kept and the grid snap applied, turns about Z
// driven by the pointer's movement and snapped on release, creation in the middle of the view at
// defaultZPlane, and gizmos that keep their size on screen at every zoom.
//
// Edits are recorded into the world's EditHistory when it has one.

#include <string>

#include "editor/advanced_object_placement_controller.h"
#include "engine/core/handle.h"

namespace Tesk {

class Obstruction2D;
class PlacementObstruction2D;

class AdvancedObjectPlacementController2D : public AdvancedObjectPlacementController {
 public:
  /// The z coordinate given to new objects.
  float defaultZPlane = -1;
  /// Size and snap settings of the selected object.
  engine::Handle<Obstruction2D> currentObjectObstruction2D;
  /// The selected object's placement checker.
  engine::Handle<PlacementObstruction2D> currentPlacementObstruction2D;
  /// Camera orthographic size at the last gizmo rescale.
  float lastOrthographicSize = 0;

  AdvancedObjectPlacementController2D() = default;

  /// Without such a template: the error "Object <name> does not seem to exist", viewing.
  void CreateObject(const std::string& objectName) override;

  /// Selects `object` as a click on it would (the duplicate command selects its copy this way).
  void Select(engine::WorldObject& object);

 protected:
  /// Snaps a turn on release when the object has rotation snap; the drag is then one edit of the history.
  void HandleLeftClickUp() override;
  void ScaleMoveGizmo() override;
  void ScaleRotateGizmo() override;
  void SelectObject() override;
  void DeselectObject() override;
  void MoveObject() override;
  void RotateObject() override;
  void SnapRotation() override;
  void Delete() override;
  void ShowHighlightObject(engine::Color color) override;

 private:
  void ScaleGizmo(engine::WorldObject* gizmo);
};

}  // namespace Tesk
