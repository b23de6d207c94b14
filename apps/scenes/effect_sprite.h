#pragma once
// The one sprite every play effect is drawn from: a child of the effects' owner, its art at a world size,
// in its drawing order.

#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

/// A new object named `name` under `parent` with a sprite of the art at `path`, `size` world units across.
engine::SpriteRenderer& MakeEffectSprite(engine::World& world, engine::WorldObject& parent, const char* name,
                                         const char* path, engine::Vec2 size, int sortingOrder);

}  // namespace confluence
