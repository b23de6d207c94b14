#pragma once
// Drives the orthographic camera of the 2D map editor: dragging with the right or the middle mouse button
// pans (the map follows the pointer), the wheel zooms by changing the orthographic size (never below
// minZoomLevel, with no upper limit; not while the pointer is over the interface), the camera centre stays
// inside bounds taken from the grid size, and a look-at glides the view onto a point in at most a second. A
// second camera (gizmoCamera) keeps the same orthographic size. Sits on the editor camera's object, beside
// its Camera.

#include <limits>

#include "editor/input_manager.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "map/singleton.h"

namespace Tesk {

class MapEditorCamera2D : public Singleton<MapEditorCamera2D> {
 public:
  using ButtonStatus = InputManager::ButtonStatus;

  /// A second camera whose orthographic size always follows this one (set with the scene; may be empty).
  engine::Handle<engine::Camera> gizmoCamera;
  /// Take the bounds from the grid at start.
  bool useGridSizeForBounds = true;
  /// Orthographic size change per unit of the wheel axis.
  float zoomSpeed = 0.3f;
  /// World units moved per unit of the pointer axes.
  float panSpeed = 0.3f;
  /// Smallest orthographic size (closest zoom).
  float minZoomLevel = 1;
  /// Orthographic size that a look-at ends with.
  float focusTargetDistance = 10;
  /// Bounds of the camera centre; unlimited until the grid gives them.
  float xMin = -std::numeric_limits<float>::max();
  float xMax = std::numeric_limits<float>::max();
  float yMin = -std::numeric_limits<float>::max();
  float yMax = std::numeric_limits<float>::max();
  /// The camera on the same object, found at start.
  engine::Handle<engine::Camera> _camera;

  MapEditorCamera2D() = default;

  /// Starts SmoothLookAt on (position.x, position.y) as a routine of this camera.
  void LookAt(engine::Vec3 position);
  /// Glides the centre onto `target` and the size onto focusTargetDistance, linearly over at most a second
  /// of scaled time; ends when both are within 0.1 of their goals. A target outside the bounds is taken at
  /// the nearest point inside them, where the camera can arrive. Every call is a routine of its own.
  virtual engine::Routine SmoothLookAt(engine::Vec2 target);
  void SetBounds(int xMin, int xMax, int yMin, int yMax);
  /// Bounds from the grid's size (w, h) in whole cells: x in [-(w / 2), w / 2], y in [-(h / 2), h / 2], with
  /// integer halves. Nothing changes without a grid.
  void UseGridSizeForBounds();
  /// Pans on Hold by the pointer axes of this frame, against the pointer's movement.
  void PanCamera(ButtonStatus status);

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// The wheel zoom, then the clamp of the centre into the bounds.
  void OnLateUpdate() override;

 private:
  /// The camera this drives: _camera, or the one on this object before start has found it.
  engine::Camera* Cam();
  engine::Routine StartUp();
  void SetSize(float size);
  engine::Vec2 ClampIntoBounds(engine::Vec2 point) const;
};

}  // namespace Tesk
