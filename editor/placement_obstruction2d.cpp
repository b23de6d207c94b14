/*
 * Judges whether a map object may stand where it is and shows the verdict as a tinted box over it.
 * Initialize turns the footprint collider into a trigger sensor and must run before the rest.
 * After that the verdict in canBuild comes by one of two ways: OnUpdate and the trigger events
 * follow the object from frame to frame, or, with judgedOnMove set, those stand aside and CheckNow
 * decides on request. Both ways need the sensor to lie inside the grid, and both use IsRelevant to
 * choose which other colliders count.
 */
#include "editor/placement_obstruction2d.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_layer_set.h"
#include "editor/extension_methods.h"
#include "editor/grid2d.h"
#include "editor/obstruction2d.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/box_renderer.h"
#include "map/map_editor_settings.h"

namespace Tesk {
namespace {

constexpr int kIndicatorSortingOrder = 500;

struct EditorLayers {
  int obstruction = -1;
  int editing = -1;
  int axis = -1;
};

// The layer names come from the editor runtime when the world has one, else its defaults.
EditorLayers LayersOf(engine::World& world) {
  const MapEditorSettings& settings = MapEditorSettings::Of(world);
  const auto& table = engine::LayerTable::Global();
  return {table.NameToLayer(settings.obstructionLayer), table.NameToLayer(settings.editingLayer),
          table.NameToLayer(settings.axisLayer)};
}

}  // namespace

// Meant to run once per object: a second run would shrink the sensor again and add another cube.
void PlacementObstruction2D::Initialize() {
  engine::WorldObject& object = Owner();
  auto* body = object.GetComponent<engine::Rigidbody2D>();
  if (!body) body = &object.AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetFreezeRotation(true);
  // A physics block keeps its body out of the physics until the level starts; the footprint sensor rides
  // on that body, and a sensor outside the physics is never found by the pointer or by another footprint.
  body->SetSimulated(true);

  const auto* footprint = object.GetComponent<Obstruction2D>();
  // The footprint's own collider comes first, as the object may carry other boxes for the game
  // itself; those are only a fallback.
  boxCollider = footprint && footprint->boxCollider ? footprint->boxCollider.Get()
                                                    : object.GetComponent<engine::BoxCollider2D>();
  engine::Vec2 footprintSize(1, 1);
  if (auto* sensor = boxCollider.Get()) {
    sensor->SetIsTrigger(true);
    // Shrunk so that two footprints sharing an edge leave a gap between their sensors instead of
    // counting as an overlap. The shrink is added back below, so the tint covers the full
    // footprint.
    sensor->SetSize(sensor->Size() - engine::Vec2(kSensorShrink, kSensorShrink));
    footprintSize = sensor->Size() + engine::Vec2(kSensorShrink, kSensorShrink);
  }

  canBuildMaterial = engine::Material::Translucent(kValidColor);
  engine::WorldObject& cube = GetWorld().CreateObject(kCubeName, &object);
  cube.transform().SetLocalScale({footprintSize.x, footprintSize.y, 0.2f});
  auto& tint = cube.AddComponent<engine::BoxRenderer>();
  tint.SetSharedMaterial(canBuildMaterial);
  // Over every sprite of the map, as the highlight box is: a box, a lamp or a physics block draws its
  // sprite above the plain blocks, and would otherwise hide the verdict on itself.
  tint.sortingOrder = kIndicatorSortingOrder;
  canBuildCube = cube;

  const int axisLayer = LayersOf(GetWorld()).axis;
  // The object's game colliders must not take part while it is being edited; those on the axis
  // layer stay as they are.
  for (auto* collider : object.GetComponentsInChildren<engine::Collider2D>(true)) {
    if (collider->Owner().Layer() == axisLayer) continue;
    collider->SetEnabled(false);
  }
  for (auto* childBody : object.GetComponentsInChildren<engine::Rigidbody2D>(true))
    childBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Must come after the loop, which switches off the sensor too when it finds it among the
  // object's colliders.
  if (auto* sensor = boxCollider.Get()) sensor->SetEnabled(true);

  activeColliders.clear();
}

void PlacementObstruction2D::Select() {
  deselected = false;
  ShowCube();
}

void PlacementObstruction2D::Deselect() {
  // Goes back to the last judged position, undoing any drift below kMoveThreshold, so the verdict
  // belongs to the place where the object ends. With judgedOnMove set OnUpdate does not refresh
  // lastPosition, so CheckNow has to run after the last move or the object jumps back.
  transform().SetPosition(lastPosition);
  deselected = true;
  if (canBuild) {
    HideCube();
  } else {
    SetColor(kInvalidColor);
    ShowCube();
  }
}

void PlacementObstruction2D::ShowCube() {
  if (engine::WorldObject* cube = canBuildCube.Get()) cube->SetActive(true);
}

void PlacementObstruction2D::HideCube() {
  if (engine::WorldObject* cube = canBuildCube.Get()) cube->SetActive(false);
}

void PlacementObstruction2D::OnUpdate() {
  // The box stays centred and unturned on the object; set only when something moved it, since every
  // set reports a move to the world, and thousands of placed objects run this on every frame.
  if (engine::WorldObject* cube = canBuildCube.Get()) {
    engine::Transform& box = cube->transform();
    if (box.LocalPosition() != engine::Vec3(0, 0, 0)) box.SetLocalPosition({0, 0, 0});
    if (box.LocalRotation() != engine::Quat(1, 0, 0, 0)) box.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
  if (judgedOnMove) return;
  const engine::Vec3 position = transform().Position();
  // lastPosition changes only when the threshold is passed, so many tiny moves add up until they
  // are judged.
  if (glm::distance(position, lastPosition) > kMoveThreshold) {
    CheckPosition();
    lastPosition = position;
  }
  // A collider that was destroyed may send no exit event. Its handle is empty by then, and
  // dropping it lets the check below free an object that was blocked only by it.
  std::erase_if(activeColliders, [](const engine::Handle<engine::Collider2D>& c) { return !c; });
  if (!canBuild && activeColliders.empty() && IsInsideGrid()) {
    canBuild = true;
    HideCube();
  }
}

// Off the grid the object is invalid and noTriggerEvents is set, so the first move back inside
// makes it valid again. Inside, with that flag clear and no clipping allowed, the verdict is left
// untouched because the trigger events own it.
void PlacementObstruction2D::CheckPosition() {
  if (!IsInsideGrid()) {
    canBuild = false;
    SetColor(kInvalidColor);
    noTriggerEvents = true;
  } else if (allowClipping || noTriggerEvents) {
    canBuild = true;
    SetColor(kValidColor);
  }
}

bool PlacementObstruction2D::IsInsideGrid() const {
  const engine::BoxCollider2D* sensor = boxCollider.Get();
  Grid2D* grid = Grid2D::Instance(GetWorld());
  if (!sensor || !grid) return false;
  const Bounds b = grid->GetBounds();
  const engine::Vec3 margin(kSensorShrink, kSensorShrink, kSensorShrink);
  // The grid's bounds are centred relative to the grid object, hence its position is added. The
  // margin widens the cube by half of kSensorShrink on each side.
  return ExtensionMethods::FitsInCube(*sensor, b.center + grid->transform().Position(), b.size + margin);
}

// Asks the physics directly instead of waiting for trigger events, so the answer holds for the
// current position at once. Off the grid the overlap query is skipped, since the place is invalid
// anyway.
bool PlacementObstruction2D::CheckNow() {
  lastPosition = transform().Position();
  if (!IsInsideGrid()) {
    CheckPosition();
    return canBuild;
  }
  canBuild = allowClipping || !OverlapsAnotherNow();
  SetColor(canBuild ? kValidColor : kInvalidColor);
  return canBuild;
}

bool PlacementObstruction2D::OverlapsAnotherNow() const {
  const engine::BoxCollider2D* sensor = boxCollider.Get();
  if (!sensor) return false;
  const engine::Transform& t = sensor->transform();
  const engine::Vec3 scale = t.LossyScale();
  const engine::Vec2 centre(t.TransformPoint(engine::Vec3(sensor->Offset(), 0)));
  // The query takes a world-space size, so the scale is applied by hand. Its absolute value
  // matters for mirrored objects: size 0.9 at scale -2 gives 1.8, not a negative width.
  const engine::Vec2 size = sensor->Size() * engine::Vec2(std::abs(scale.x), std::abs(scale.y));
  const EditorLayerSet layers = EditorLayerSet::Of(GetWorld());
  // One bit per layer: layers 8 and 9 would give 256 + 512 = 768.
  const uint32_t mask = (1u << layers.obstruction) | (1u << layers.editing);
  for (engine::Collider2D* other :
       GetWorld().GetSystem<engine::Physics2D>().OverlapBox(centre, size, t.EulerAngles().z, mask, true)) {
    const engine::WorldObject& object = other->Owner();
    // The query can return this object's own sensor, and objects already marked for destruction,
    // which must not block the place they are leaving.
    if (&object == &Owner() || object.IsDestroyPending() || !other->IsActiveAndEnabled()) continue;
    if (IsRelevant(*other)) return true;
  }
  return false;
}

bool PlacementObstruction2D::IsRelevant(const engine::Collider2D& other) const {
  if (allowClipping) return false;
  const engine::WorldObject& object = other.Owner();
  if (object.GetComponent<Grid2D>()) return false;
  const EditorLayers layers = LayersOf(GetWorld());
  if (object.Layer() != layers.obstruction && object.Layer() != layers.editing) return false;
  const auto* footprint = object.GetComponent<Obstruction2D>();
  // Only the other object's flag is read, so the answer can differ between the two: a lamp that
  // lets others over it does not block a block, but the block may still block the lamp.
  return footprint && !footprint->doNotDisturbOtherObstructions;
}

void PlacementObstruction2D::MarkOverlapped() {
  canBuild = false;
  SetColor(kInvalidColor);
  // From here the trigger events own the verdict; otherwise the next move inside the grid would
  // make CheckPosition call the place valid despite the overlap.
  noTriggerEvents = false;
  if (deselected) ShowCube();
}

void PlacementObstruction2D::OnTriggerEnter(engine::Collider2D& other) {
  if (judgedOnMove || !IsRelevant(other)) return;
  activeColliders.emplace_back(&other);
  MarkOverlapped();
}

// Renews the verdict while an overlap lasts. With two overlapping objects, leaving one makes
// OnTriggerExit set canBuild to true, and the next stay event of the other sets it back to false.
void PlacementObstruction2D::OnTriggerStay(engine::Collider2D& other) {
  if (judgedOnMove || !IsRelevant(other)) return;
  MarkOverlapped();
}

void PlacementObstruction2D::OnTriggerExit(engine::Collider2D& other) {
  // Off the grid, leaving an overlap must not make the place valid.
  if (judgedOnMove || !IsRelevant(other) || !IsInsideGrid()) return;
  std::erase_if(activeColliders,
                [&other](const engine::Handle<engine::Collider2D>& c) { return c == &other; });
  canBuild = true;
  SetColor(kValidColor);
  noTriggerEvents = false;
  if (deselected) HideCube();
}

void PlacementObstruction2D::SetColor(engine::Color color) {
  // The cube's renderer shares this material, so changing the colour here is enough to retint it;
  // before Initialize there is nothing to tint.
  if (canBuildMaterial) canBuildMaterial->color = color;
}

}  // namespace Tesk
