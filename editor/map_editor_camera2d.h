#pragma once
// Drives the orthographic camera of the 2D map editor: dragging with the right or the middle mouse button,
// or with the left one while Space is held, pans (the map follows the pointer, at every zoom); the wheel
// zooms about the point under the pointer, each notch a fixed factor of the orthographic size, so a 500 x 500
// map goes from a few cells to the whole map in about ten notches (never below minZoomLevel, never beyond
// twice the size that shows the whole map; not while the pointer is over the interface); Home fits the
// whole map in the view; the camera centre stays inside bounds taken from the grid size, and a look-at
// glides the view onto a point in at most a second. A second camera (gizmoCamera) keeps the same
// orthographic size. Sits on the editor camera's object, beside its Camera.

#include <limits>
#include <optional>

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
  /// The orthographic size is divided by this for each wheel notch towards the map, multiplied away from it.
  float zoomStepFactor = 1.75f;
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
  /// Pans on Hold by the pointer's movement of this frame, against it, so the map follows the pointer.
  void PanCamera(ButtonStatus status);
  /// Centres the view on the grid at the size that shows all of it with a small margin.
  void FitMap();
  /// The orthographic size FitMap gives; nothing without a grid or a camera.
  std::optional<float> FitSize();

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// The wheel zoom, then the clamp of the centre into the bounds.
  void OnLateUpdate() override;
  /// Home, and the Space drag.
  void OnUpdate() override;

 private:
  /// The camera this drives: _camera, or the one on this object before start has found it.
  engine::Camera* Cam();
  engine::Routine StartUp();
  void SetSize(float size);
  void PanByPixels(engine::Vec2 pixels);
  void ZoomAboutPointer(float notches);
  engine::Vec2 ClampIntoBounds(engine::Vec2 point) const;
};

}  // namespace Tesk
