#pragma once
// An orthographic camera looking along +z from its object's position. Screen points are pixels from
// the BOTTOM left of the output with z = distance in front of the camera; viewport points run 0..1
// across the output, with the same z.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  /// Half the view height in world units.
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  Camera() = default;

  /// The world's main camera, the one the render system draws with: the first enabled camera (in the order
  /// they became enabled) on an object tagged "MainCamera", else the first enabled camera, else nullptr.
  static Camera* Main(World& world);

  /// Output size in pixels (from the world's render backend).
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  /// World units per screen pixel is 1 / PixelsPerUnit().
  float PixelsPerUnit() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
