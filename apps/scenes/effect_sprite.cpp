/*
 * Creates a named child object with a sprite renderer, sets the art's size before handing the
 * sprite over, and returns the renderer so that callers can tint, move or hide it.
 */
#include "apps/scenes/effect_sprite.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace confluence {

engine::SpriteRenderer& MakeEffectSprite(engine::World& world, engine::WorldObject& parent, const char* name,
                                         const char* path, engine::Vec2 size, int sortingOrder) {
  engine::WorldObject& object = world.CreateObject(name, &parent);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  engine::Sprite sprite(path);
  sprite.SetSize(size);
  renderer.sprite = sprite;
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace confluence
