#pragma once
// The advanced placement method: the map is edited by selection and dragging. A palette entry is created at
// once in the middle of the view and selected; a click selects a placed object. The selected object carries
// a gizmo: in moving a move gizmo with one handle per axis, in rotating a rotate gizmo. Dragging a handle
// moves the object along that handle's axis, or turns it, following the pointer; on release a rotation
// snaps to the object's snap angle. In deleting a click removes the object under the pointer (marked by a
// red box). Nothing is refused while dragging: the validity check decides when the map is saved.
//
// This base holds the click and drag dispatch, the state machine, the gizmo handling and the gizmo hit
// test; AdvancedObjectPlacementController2D supplies selection, movement, rotation, creation, deletion and
// highlighting in the 2D world. The controller owns the highlight box and both gizmos for its whole life:
// they are created on first use and parked far below the map when hidden. A gizmo is a child of the
// selected object while shown and has no parent while parked.

#include <cstdint>
#include <optional>
#include <string>

#include "editor/axis_component.h"
#include "editor/input_manager.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/world_object.h"
#include "map/placement_controller.h"

namespace Tesk {

class AdvancedObjectPlacementController : public PlacementController {
 public:
  using ButtonStatus = InputManager::ButtonStatus;
  enum class State : int32_t { moving = 0, rotating = 1, deleting = 2, viewing = 3 };

  /// Length of every probe and gizmo ray, in world units.
  int32_t maxRayLength = 1000;
  /// Gizmo scale per unit of the camera's orthographic size.
  float axisGizmoScale = 0.3f;
  /// Degrees of rotation per unit of pointer movement.
  float rotateSpeed = 2;
  /// The gizmo templates (set with the scene); without one the built-in gizmo of DefaultGizmos is used.
  engine::TemplateRef moveGizmoPrefab;
  engine::TemplateRef rotateGizmoPrefab;
  /// Where the highlight box and the gizmos are parked while hidden.
  engine::Vec3 hidePosition{0, -100000, 0};
  State currentState = State::viewing;
  /// The selected object; none when nothing is selected.
  engine::Handle<engine::WorldObject> currentObject;
  engine::Handle<engine::WorldObject> highlightObject;
  engine::Handle<engine::WorldObject> moveGizmo;
  engine::Handle<engine::WorldObject> rotateGizmo;
  /// Camera position at the last gizmo rescale.
  engine::Vec3 lastCameraPos{0, 0, 0};
  /// Screen position (with depth) of the selected object when a drag began.
  engine::Vec3 objectScreenPos{0, 0, 0};
  /// The selected object's position minus the pointer's world point when a drag began.
  engine::Vec3 objectOffset{0, 0, 0};
  /// Axis of the handle being dragged.
  AxisComponent::Axis selectedAxis = AxisComponent::Axis::X;
  /// A handle was grabbed by the last press.
  bool axisSelected = false;

  /// Input (on selectObjectEvent): Down, Hold and Up go to the three click handlers.
  virtual void HandleSelectButtonEvent(ButtonStatus status);
  /// Leaves the current state (hiding what it showed) and enters `newState`: viewing and deleting drop the
  /// selection, moving and rotating keep it and show their gizmo. Called by the editor screen and the
  /// placement method switch.
  virtual void SetState(State newState);
  /// Creates an object of the palette name `objectName` in the middle of the view, part of the map at once,
  /// and selects it in moving (callers SetState(moving) first).
  virtual void CreateObject(const std::string& objectName) = 0;

  State GetState() const { return currentState; }
  engine::WorldObject* GetCurrentObject() const { return currentObject.Get(); }

  /// (num / interval) * interval, plus interval when the remainder is at least half of it, with integer
  /// division truncating toward zero: for 90, 0..44 -> 0, 45..89 -> 90, 359 -> 360. `interval` must not be 0.
  static int RoundToInterval(int num, int interval);

  void SetViewing() override { SetState(State::viewing); }
  /// Drops the selection when `object` is the selected object (before something else removes it, so the
  /// gizmo is not destroyed with it).
  void Release(engine::WorldObject& object) {
    if (currentObject.Get() == &object) DeselectObject();
  }

 protected:
  AdvancedObjectPlacementController() = default;

  virtual void HandleLeftClickDown();
  virtual void HandleLeftClickAndHold();
  virtual void HandleLeftClickUp() {}
  virtual void ScaleMoveGizmo() = 0;
  virtual void ScaleRotateGizmo() = 0;
  /// True when the ray from the camera through the pointer meets a handle on the axis layer.
  virtual bool DidHitAxisGizmos();
  /// Lights the handle under the pointer and takes its axis into selectedAxis.
  virtual void SelectAxis();
  virtual void SelectObject() = 0;
  virtual void DeselectObject() = 0;
  virtual void MoveObject() = 0;
  virtual void RotateObject() = 0;
  virtual void SnapRotation() = 0;
  virtual void Delete() = 0;
  virtual void ShowHighlightObject(engine::Color color) = 0;
  virtual void HideHighlightObject();
  virtual void ShowMoveGizmo(bool forceRescale);
  virtual void HideMoveGizmo();
  virtual void DeselectMoveGizmo();
  virtual void ShowRotateGizmo(bool forceRescale);
  virtual void HideRotateGizmo();
  virtual void DeselectRotateGizmo();
  virtual engine::WorldObject& CreateHighlightObject();
  virtual engine::WorldObject& CreateMoveGizmo();
  virtual engine::WorldObject& CreateRotateGizmo();
  virtual bool HitUIObject();

  /// The creation hook: the controller starts viewing.
  void OnCreated() override { currentState = State::viewing; }
  void OnEnabled() override;
  void OnDisabled() override;
  /// After every frame update: rescale the shown gizmo, or mark the object under the pointer.
  void OnLateUpdate() override;

 private:
  /// The handle under the pointer, if any.
  AxisComponent* HandleUnderPointer();
  engine::WorldObject& CreateGizmo(const engine::TemplateRef& prefab, bool isMove);
  void AttachGizmo(engine::WorldObject& gizmo);
  void ParkGizmo(engine::Handle<engine::WorldObject>& gizmo);
  static void DeselectHandles(engine::Handle<engine::WorldObject>& gizmo);

  std::optional<engine::ObjectTemplate> _builtInMoveGizmo;
  std::optional<engine::ObjectTemplate> _builtInRotateGizmo;
};

}  // namespace Tesk
