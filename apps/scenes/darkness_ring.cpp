#include "apps/scenes/darkness_ring.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace confluence {

using namespace engine;

namespace {

// Above the level's sprites, whatever their own orders.
constexpr int kDarknessSortingOrder = 10000;
// A character's object stands at its feet; the clearing is centred on its body.
constexpr Vec3 kBodyCentre{0, 0.55f, 0};

}  // namespace

WorldObject& BuildDarknessRing(World& world) {
  WorldObject& ring = world.CreateObject("DarknessRing");
  WorldObject& night = world.CreateObject("Night", &ring);
  night.transform().SetLocalPosition(kBodyCentre);
  auto& renderer = night.AddComponent<SpriteRenderer>();
  Sprite sprite("Art/Rings/DarknessOverlay");
  sprite.SetSize({kDarknessSize, kDarknessSize});
  renderer.sprite = sprite;
  renderer.sortingOrder = kDarknessSortingOrder;
  ring.SetActive(false);
  return ring;
}

}  // namespace confluence
