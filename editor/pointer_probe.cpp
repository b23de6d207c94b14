#include "editor/pointer_probe.h"

#include "editor/editor_layer_set.h"
#include "editor/grid2d.h"
#include "editor/obstruction2d.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace Tesk {
namespace {

constexpr engine::Vec2 kUp{0, 1};

const engine::BoxCollider2D* GridFootprint(engine::World& world) {
  const Grid2D* grid = Grid2D::Instance(world);
  const Obstruction2D* footprint = grid ? grid->Footprint() : nullptr;
  const engine::BoxCollider2D* box = footprint ? footprint->boxCollider.Get() : nullptr;
  // The grid keeps its footprint out of the physics (see Grid2D), so only its object's activity counts.
  return box && box->Owner().ActiveInHierarchy() ? box : nullptr;
}

// How far the ray travels before it is inside the grid's footprint: 0 when it starts inside, nothing when
// it never gets there within `length`.
std::optional<float> DistanceIntoGrid(const engine::BoxCollider2D& grid, engine::Vec2 origin, float length) {
  const engine::Bounds2D b = grid.Bounds();
  const engine::Vec2 lo = b.Min(), hi = b.Max();
  if (origin.x < lo.x || origin.x > hi.x || origin.y > hi.y) return std::nullopt;
  const float distance = origin.y >= lo.y ? 0.0f : lo.y - origin.y;
  if (distance > length) return std::nullopt;
  return distance;
}

bool Gone(const engine::RaycastHit2D& hit) {
  return hit.collider->Owner().IsDestroyPending();
}

// The nearest hit that is neither the grid nor on its way out.
engine::RaycastHit2D FirstLiveHit(engine::Physics2D& physics, engine::Vec2 origin, float length,
                                  uint32_t mask, const engine::BoxCollider2D* grid) {
  engine::RaycastHit2D hit = physics.Raycast(origin, kUp, length, mask, true, grid);
  if (!hit || !Gone(hit)) return hit;
  // Rare (a click in the frame of a deletion): walk every hit instead of the nearest one.
  for (const engine::RaycastHit2D& h : physics.RaycastAll(origin, kUp, length, mask, true))
    if (h.collider != grid && !Gone(h)) return h;
  return {};
}

}  // namespace

std::optional<engine::Vec2> PointerWorldPoint(engine::World& world) {
  const engine::Camera* camera = engine::Camera::Main(world);
  const engine::InputSystem* input = world.FindSystem<engine::InputSystem>();
  if (!camera || !input) return std::nullopt;
  const engine::Vec2 pointer = input->MousePosition();
  return engine::Vec2(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
}

ProbeHit ProbeUp(engine::World& world, engine::Vec2 origin, float length) {
  const engine::BoxCollider2D* grid = GridFootprint(world);
  const uint32_t mask = EditorLayerSet::Of(world).ObstructionMask();
  const engine::RaycastHit2D hit =
      FirstLiveHit(world.GetSystem<engine::Physics2D>(), origin, length, mask, grid);
  if (grid) {
    const std::optional<float> gridDistance = DistanceIntoGrid(*grid, origin, length);
    if (gridDistance && (!hit || *gridDistance < hit.distance))
      return {&grid->Owner(), origin + kUp * *gridDistance, true};
  }
  if (!hit) return {};
  return {&hit.collider->Owner(), hit.point, false};
}

ProbeHit ProbeUnderPointer(engine::World& world, float length) {
  const std::optional<engine::Vec2> pointer = PointerWorldPoint(world);
  return pointer ? ProbeUp(world, *pointer, length) : ProbeHit{};
}

bool IsPointerOverInterface(engine::World& world) {
  // The interface system is made by the first widget that lays itself out; asking here makes it at worst.
  return world.GetSystem<engine::UiSystem>().IsPointerOverUi();
}

}  // namespace Tesk
