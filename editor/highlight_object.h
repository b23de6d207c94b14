#pragma once
// The translucent box that marks the object under the pointer while editing (blue) or deleting (red).
// Each placement controller creates it once and parks it far away when it is hidden, so hovering costs no
// creation or destruction per frame.

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace Tesk {

struct HighlightObject {
  static constexpr const char* kName = "Highlight Object";
  /// The name the transparent diffuse material is looked up by.
  static constexpr const char* kMaterialName = "Transparent/Diffuse";
  static constexpr engine::Color kEditColor{0, 0, 1, 0.2f};
  static constexpr engine::Color kDeleteColor{1, 0, 0, 0.2f};
  /// How much wider and higher than the footprint the box is drawn.
  static constexpr float kMargin = 0.1f;
  static constexpr float kDepth = 0.2f;

  /// A unit box named "Highlight Object" at `position` with its own translucent material, coloured blue.
  /// It has no collider, so it never blocks the pointer probe. The world owns it.
  static engine::WorldObject& Create(engine::World& world, engine::Vec3 position);

  /// Lays the box over `target`: its position and rotation, a footprint of `size` plus the margin, `color`.
  static void Cover(engine::WorldObject& box, const engine::WorldObject& target, engine::Vec2 size,
                    engine::Color color);
};

}  // namespace Tesk
