#include "editor/pointer_probe.h"

#include "editor/editor_layer_set.h"
#include "editor/grid2d.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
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

// The placed object whose whole footprint holds the point though its sensor does not: the placement
// checker shrinks every sensor by kSensorShrink so that neighbours that only touch do not overlap, which
// leaves a strip along each edge (and between two neighbours) where a point lies in no sensor. To the
// pointer a footprint is its whole cells. Of two neighbours sharing the edge, the one whose centre is
// nearer wins, the first found on a tie.
engine::WorldObject* FootprintAround(engine::Physics2D& physics, engine::Vec2 point, uint32_t mask,
                                     const engine::BoxCollider2D* grid) {
  constexpr float kReach = PlacementObstruction2D::kSensorShrink / 2;
  // Rounding of the sensor's size and of the point must not open the strip again by a hair.
  constexpr float kSlack = 1e-4f;
  const engine::Vec2 margin(kReach + kSlack, kReach + kSlack);
  engine::WorldObject* nearest = nullptr;
  float nearestDistance = 0;
  for (engine::Collider2D* c : physics.OverlapBox(point, margin * 2.0f, 0, mask, true)) {
    engine::WorldObject& object = c->Owner();
    if (c == grid || object.IsDestroyPending()) continue;
    const auto* checker = object.GetComponent<PlacementObstruction2D>();
    if (!checker || checker->boxCollider.Get() != c) continue;
    const engine::Bounds2D sensor = c->Bounds();
    if (!engine::Bounds2D{sensor.center, sensor.size + margin * 2.0f}.Contains(point)) continue;
    const float distance = glm::distance(point, sensor.center);
    if (!nearest || distance < nearestDistance) {
      nearest = &object;
      nearestDistance = distance;
    }
  }
  return nearest;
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
  engine::Physics2D& physics = world.GetSystem<engine::Physics2D>();
  const engine::RaycastHit2D hit = FirstLiveHit(physics, origin, length, mask, grid);
  if (!hit || hit.distance > 0)
    if (engine::WorldObject* around = FootprintAround(physics, origin, mask, grid))
      return {around, origin, false};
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
