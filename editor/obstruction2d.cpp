/*
 * Keeps an object's footprint size and its box collider in step, and aligns the object to the
 * grid. The collider is created once, either on creation or by an earlier SetDimensions, and is
 * removed together with the footprint.
 */
#include "editor/obstruction2d.h"

#include "editor/grid_snapping.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

void Obstruction2D::OnCreated() {
  // A collider that SetDimensions has already added is kept, so the object does not get a second
  // one.
  if (boxCollider) return;
  boxCollider = Owner().AddComponent<engine::BoxCollider2D>();
  boxCollider->SetSize({static_cast<float>(sizeX), static_cast<float>(sizeY)});
}

void Obstruction2D::OnDestroyed() {
  // The handle gives null when the collider is already gone, and then there is nothing left to
  // destroy.
  if (engine::BoxCollider2D* collider = boxCollider.Get()) GetWorld().Destroy(*collider);
}

void Obstruction2D::SetDimensions(int32_t x, int32_t y) {
  sizeX = x;
  sizeY = y;
  if (!boxCollider) boxCollider = Owner().AddComponent<engine::BoxCollider2D>();
  boxCollider->SetSize({static_cast<float>(x), static_cast<float>(y)});
}

engine::Vec2 Obstruction2D::GetDimensions() const {
  return {static_cast<float>(sizeX), static_cast<float>(sizeY)};
}

engine::Vec2 Obstruction2D::GetDimensionsWithRotation() const {
  // A 3 x 1 footprint turned by 90 degrees comes back as 1 x 3.
  return FootprintAfterRotation(sizeX, sizeY, transform().EulerAngles().z);
}

engine::Bounds2D Obstruction2D::GetBounds() const {
  if (const auto* collider = boxCollider.Get()) return collider->Bounds();
  return {engine::Vec2(transform().Position()), {0, 0}};
}

void Obstruction2D::SnapToGrid() {
  const engine::Vec2 d = GetDimensionsWithRotation();
  const engine::Vec3 p = transform().Position();
  // Only the parity of the cell counts matters; a count beyond int's range cannot be a real footprint.
  const int cellsX = engine::CheckedTruncate(d.x).value_or(0);
  const int cellsY = engine::CheckedTruncate(d.y).value_or(0);
  // Each axis snaps by its own rotated cell count: a 2 x 1 footprint turned by 90 degrees snaps as
  // one cell in X and two in Y.
  transform().SetPosition({SnapCoordinate(p.x, cellsX), SnapCoordinate(p.y, cellsY), p.z});
}

}  // namespace Tesk
