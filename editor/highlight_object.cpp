/*
 * Makes the marker box and lays it over a target. Creation gives the box its own material and a
 * sorting order; covering then moves, scales and tints that same box, so one box can serve target
 * after target.
 */
#include "editor/highlight_object.h"

#include "engine/render/box_renderer.h"
#include "engine/render/material.h"

namespace Tesk {
namespace {

// Over the map objects and their indicator boxes.
constexpr int kSortingOrder = 500;

}  // namespace

engine::WorldObject& HighlightObject::Create(engine::World& world, engine::Vec3 position) {
  engine::WorldObject& box = world.CreateObject(kName);
  box.transform().SetPosition(position);
  auto material = engine::Material::Translucent(kEditColor);
  material->name = kMaterialName;
  auto& renderer = box.AddComponent<engine::BoxRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  renderer.sortingOrder = kSortingOrder;
  return box;
}

void HighlightObject::Cover(engine::WorldObject& box, const engine::WorldObject& target, engine::Vec2 size,
                            engine::Color color) {
  engine::Transform& t = box.transform();
  t.SetPositionAndRotation(target.transform().Position(), target.transform().Rotation());
  // A 2 x 1 footprint gives a scale of 2.1 x 1.1 x 0.2, so the margin is added once per axis, not
  // once per side.
  t.SetLocalScale({size.x + kMargin, size.y + kMargin, kDepth});
  if (auto* renderer = box.GetComponent<engine::BoxRenderer>()) renderer->GetMaterial().color = color;
}

}  // namespace Tesk
