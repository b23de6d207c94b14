#include "editor/grid2d.h"

#include <limits>

#include "editor/extension_methods.h"
#include "editor/obstruction2d.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace Tesk {
namespace {

// The grid's footprint only marks the placement area: it must not block bodies or stop casts. Nothing
// needs it in the physics at all (the checkers measure against its box, the pointer probe too), and an
// enabled trigger the size of the map would overlap every placed footprint: one report per object per step.
void KeepOutOfPhysics(engine::BoxCollider2D& footprint) {
  footprint.SetIsTrigger(true);
  footprint.SetEnabled(false);
}

}  // namespace

void Grid2D::OnCreated() {
  Singleton<Grid2D>::OnCreated();
  if (Obstruction2D* footprint = Footprint(); footprint && footprint->boxCollider)
    KeepOutOfPhysics(*footprint->boxCollider);
  if (grid) return;
  for (engine::WorldObject* child : transform().Children())
    if (child->Name() == kSurfaceChildName) {
      grid = child;
      break;
    }
}

void Grid2D::OnStart() {
  // The footprint's integers, not GetGridSize: a float rounds sizes above 2^24, and 2^31 overflows an int.
  const Obstruction2D* footprint = Footprint();
  SetGridSize(footprint ? footprint->sizeX : 0, footprint ? footprint->sizeY : 0);
  HideGrid();
}

engine::WorldObject* Grid2D::CreateIfMissing(engine::World& world, const engine::ObjectTemplate& gridPrefab,
                                             engine::WorldObject& parent) {
  if (world.FindObjectOfType<Grid2D>()) return nullptr;
  engine::WorldObject& grid =
      ExtensionMethods::Instantiate(world, gridPrefab, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
  grid.transform().SetParent(&parent, true);
  if (Grid2D* g = grid.GetComponent<Grid2D>()) g->HideGrid();
  return &grid;
}

Obstruction2D* Grid2D::Footprint() const {
  return Owner().GetComponent<Obstruction2D>();
}

void Grid2D::SetGridSize(int x, int y) {
  engine::WorldObject* surface = grid.Get();
  if (surface)
    if (auto* renderer = surface->GetComponent<engine::Renderer>()) renderer->GetMaterial().tiling = {x, y};
  if (Obstruction2D* footprint = Footprint()) {
    footprint->SetDimensions(x, y);
    KeepOutOfPhysics(*footprint->boxCollider);
    footprint->SnapToGrid();
  }
  if (surface) {
    surface->transform().SetLocalPosition({0, 0, 0});
    surface->transform().SetLocalScale({static_cast<float>(x), static_cast<float>(y), 1});
  }
}

engine::Vec2 Grid2D::GetGridSize() const {
  const Obstruction2D* footprint = Footprint();
  return footprint ? footprint->GetDimensions() : engine::Vec2(0, 0);
}

Bounds Grid2D::GetBounds() const {
  const Obstruction2D* footprint = Footprint();
  const engine::BoxCollider2D* collider = footprint ? footprint->boxCollider.Get() : nullptr;
  const engine::Vec2 offset = collider ? collider->Offset() : engine::Vec2(0, 0);
  const engine::Vec2 size = collider ? collider->Size() : GetGridSize();
  return {{offset.x, offset.y, 0}, {size.x, size.y, std::numeric_limits<float>::max()}};
}

void Grid2D::ShowGrid() {
  if (engine::WorldObject* surface = grid.Get()) surface->SetActive(true);
}

void Grid2D::HideGrid() {
  if (engine::WorldObject* surface = grid.Get()) surface->SetActive(false);
}

}  // namespace Tesk
