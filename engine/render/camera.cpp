/*
 * Converts points between world, screen and viewport space and keeps the camera registered with
 * the render system while it is enabled. A single scale, taken from the output height, serves both
 * axes, so a wider output shows more of the world instead of stretching it. World and viewport
 * points convert by way of screen space, which leaves the mapping itself in two mirrored formulas.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

// The camera is 2D: its rotation is ignored, it always looks along +z with y up on screen.

Camera* Camera::Main(World& world) {
  auto* system = world.FindSystem<RenderSystem>();
  return system ? system->MainCamera() : nullptr;
}

int Camera::PixelWidth() const {
  // At least 1, so Aspect and the viewport conversion never divide by zero.
  return std::max(GetWorld().GetSystem<RenderSystem>().ScreenWidth(), 1);
}
int Camera::PixelHeight() const {
  return std::max(GetWorld().GetSystem<RenderSystem>().ScreenHeight(), 1);
}
float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}
float Camera::PixelsPerUnit() const {
  // The lower bound keeps the division finite for a zero or negative size. Size 5 on 1080 pixels
  // gives 108 pixels per unit.
  const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(PixelHeight()) / (2 * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 c = transform().Position();
  const float ppu = PixelsPerUnit();
  // At 108 pixels per unit and 1920 wide, a point 2 units right of the camera lands at x = 960 +
  // 216 = 1176.
  return {PixelWidth() * 0.5f + (world.x - c.x) * ppu, PixelHeight() * 0.5f + (world.y - c.y) * ppu,
          world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 c = transform().Position();
  const float ppu = PixelsPerUnit();
  return {c.x + (screen.x - PixelWidth() * 0.5f) / ppu, c.y + (screen.y - PixelHeight() * 0.5f) / ppu,
          c.z + screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
          screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
          viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

void Camera::OnEnabled() {
  GetWorld().GetSystem<RenderSystem>().AddCamera(*this);
}

void Camera::OnDisabled() {
  if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->RemoveCamera(*this);
}

}  // namespace engine
