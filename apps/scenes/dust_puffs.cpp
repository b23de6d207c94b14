/*
 * Keeps a fixed pool of dust sprites and plays them as short puffs. Build() must run first to fill
 * the pool; Kick() merely records where and when a puff starts, and Update() works out its look
 * from the time passed since. Both must be given times from the same clock.
 */
#include "apps/scenes/dust_puffs.h"

#include <cmath>

#include "apps/scenes/effect_sprite.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace confluence {

using namespace engine;

namespace {

constexpr int kDustOrder = 9;  // over the characters' own sprites, as their other effects
constexpr float kStartSize = 0.16f, kEndSize = 0.36f;

// In steps of 2 cm, so a swelling puff is rescaled a few times in its life rather than every frame.
float Stepped(float size) {
  // For example 0.25 becomes 12.5, rounds to 13 and gives 0.26.
  return std::round(size * 50) / 50;
}

}  // namespace

void DustPuffs::Build(World& world, WorldObject& parent, int count) {
  for (int i = 0; i < count; ++i) {
    SpriteRenderer& renderer =
        MakeEffectSprite(world, parent, "Dust", "Art/Effects/Dust", {kStartSize, kStartSize}, kDustOrder);
    renderer.Owner().SetActive(false);
    _puffs.push_back({&renderer});
  }
}

void DustPuffs::Kick(Vec2 at, float drift, float now) {
  // Without puffs the modulo below would divide by zero.
  if (_puffs.empty()) return;
  // Puffs are taken in turn, so when all are in flight the one kicked longest ago is cut short and
  // restarted.
  Puff& puff = _puffs[_next];
  _next = (_next + 1) % _puffs.size();
  puff.at = at;
  puff.drift = drift;
  puff.startedAt = now;
}

void DustPuffs::Update(float now) {
  for (Puff& puff : _puffs) {
    WorldObject& object = puff.sprite->Owner();
    // A negative start marks a puff never kicked; it counts as finished and stays hidden.
    const float f = puff.startedAt < 0 ? 1 : (now - puff.startedAt) / kSeconds;
    const bool flying = f >= 0 && f < 1;
    if (object.ActiveSelf() != flying) object.SetActive(flying);
    if (!flying) continue;
    // Fast at first, then slowing: half way through its life a puff has done 75% of its growth and
    // drift.
    const float eased = 1 - (1 - f) * (1 - f);
    const float size = Stepped(kStartSize + (kEndSize - kStartSize) * eased);
    if (puff.sprite->sprite.Size().x != size) puff.sprite->sprite.SetSize({size, size});
    object.transform().SetPosition({puff.at.x + puff.drift * eased, puff.at.y + 0.12f * eased, 0});
    puff.sprite->color.a = 0.8f * (1 - f);
  }
}

}  // namespace confluence
