#pragma once
// The simple placement method: the editor is edited with clicks only. A palette entry hangs under the
// pointer as the carried object and every allowed click stamps a copy (placing); in editing a click picks a
// placed object up again; in deleting a click removes the object under the pointer; viewing ignores clicks.
// A translucent box marks the object under the pointer while editing (blue) or deleting (red).
//
// This base holds the state machine, the click dispatch, the parking of the highlight box and rotation;
// SimpleObjectPlacementController2D supplies what touches the 2D world. The controller owns the carried
// object until it is placed (it then belongs to the map root) and the highlight box for its whole life.

#include <cstdint>
#include <string>

#include "editor/input_manager.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world_object.h"
#include "map/placement_controller.h"

namespace Tesk {

class SimpleObjectPlacementController : public PlacementController {
 public:
  using ButtonStatus = InputManager::ButtonStatus;
  enum class State : int32_t { placing = 0, editing = 1, deleting = 2, viewing = 3 };

  /// Length of every pointer probe, in world units.
  int32_t maxRayLength = 1000;
  State currentState = State::viewing;
  /// The carried object; none when nothing is carried.
  engine::Handle<engine::WorldObject> currentObject;
  /// The name last passed to CreateObject, used to stamp the next copy.
  std::string currentObjectName;
  /// The highlight box, created on first use and then kept.
  engine::Handle<engine::WorldObject> highlightObject;
  /// The carried object was picked up by Edit.
  bool isEditing = false;
  /// Where the highlight box is parked while hidden.
  engine::Vec3 hidePosition{0, -100000, 0};

  /// Click dispatch (on selectObjectEvent): acts on Down only, never over the interface.
  virtual void HandleLeftClick(ButtonStatus status);
  virtual void HandleRotateLeft(ButtonStatus /*status*/) {}
  virtual void HandleRotateRight(ButtonStatus /*status*/) {}

  /// Leaves the current state (placing destroys the carried object, editing clears isEditing, each hides
  /// the box) and enters `newState`. Called by the editor screen and the placement method switch.
  virtual void SetState(State newState);
  /// Carries a new object of the palette name `objectName` and goes to placing (callers SetState first).
  virtual void CreateObject(const std::string& objectName) = 0;

  State GetState() const { return currentState; }
  engine::WorldObject* GetCurrentObject() const { return currentObject.Get(); }

  void SetViewing() override { SetState(State::viewing); }

 protected:
  SimpleObjectPlacementController() = default;

  virtual void Place() = 0;
  virtual void Edit() = 0;
  virtual void Delete() = 0;
  virtual void ShowHighlightObject(engine::Color color) = 0;
  /// Parks the box at hidePosition; it is never deactivated or destroyed.
  virtual void HideHighlightObject();
  virtual void MoveObject() = 0;
  /// Turns the carried object by `angle` degrees about `axis`, taken in world space.
  virtual void Rotate(engine::Vec3 axis, int angle);
  virtual engine::WorldObject& CreateHighlightObject();
  virtual bool HitUIObject();

  /// The creation hook: the controller starts viewing.
  void OnCreated() override { currentState = State::viewing; }
  /// Every frame while enabled: the carried object follows the pointer, or the box marks the object
  /// under it.
  void OnUpdate() override;

  /// Called when the carried object is dropped by a state change, before it is destroyed.
  virtual void OnCarriedObjectDropped() {}
};

}  // namespace Tesk
