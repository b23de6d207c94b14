/*
 * Casts four rays from the block's position, turns the hits into side flags, the flags into a
 * variant name and the name into a sprite of allSpritesArr. ChangeSpriteWithNeighbourData is the
 * way in: it starts a routine that awaits the ray routine first, so the name is built from fresh
 * flags. When no variant carries the name, the previously chosen sprite is kept.
 */
#include "gameplay/meko_smart_sprite.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

using engine::Routine;
using engine::Sprite;
using engine::Vec2;

void Meko_SmartSprite::OnCreated() {
  if (!_mySpriteRenderer) _mySpriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
}

void Meko_SmartSprite::ChangeSpriteWithNeighbourData() {
  UpN = DownN = LeftN = RightN = false;
  StartRoutine(CheckAndChangeActual());
}

Routine Meko_SmartSprite::CheckAndChangeActual() {
  co_await CastRayToNeighbour();
  spriteNameGenerate = VariantName(LeftN, UpN, RightN, DownN);
  if (const Sprite* found = FindSpriteByName(allSpritesArr, spriteNameGenerate)) mySprite = *found;
  if (auto* renderer = _mySpriteRenderer.Get(); renderer && !mySprite.Empty()) renderer->SetSprite(mySprite);
}

Routine Meko_SmartSprite::CastRayToNeighbour() {
  // The order up, down, left, right must match the indexes by which the hits are read below.
  static constexpr Vec2 kSides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  const auto hits = GetWorld().GetSystem<engine::Physics2D>().RaycastFrom(
      Vec2(transform().Position()), kSides, kRayLength, engine::kAllLayers, /*hitTriggers=*/false, &Owner());
  UpN = IsStone(hits[0]);
  DownN = IsStone(hits[1]);
  LeftN = IsStone(hits[2]);
  RightN = IsStone(hits[3]);
  co_return;
}

bool Meko_SmartSprite::IsStone(const engine::RaycastHit2D& hit) {
  return hit && hit.collider->Owner().CompareTag(kStoneBlockTag);
}

std::string Meko_SmartSprite::VariantName(bool leftN, bool upN, bool rightN, bool downN) {
  std::string name = "n";
  if (!leftN) name = "l";
  // The first open side replaces the placeholder "n" and later ones are added behind it. With
  // stone only on the left and below, the name goes from "n" to "u" to "ur".
  const auto append = [&name](bool touching, char letter) {
    if (touching) return;
    if (name == "n")
      name = std::string(1, letter);
    else
      name += letter;
  };
  append(upN, 'u');
  append(rightN, 'r');
  append(downN, 'd');
  return name;
}

const Sprite* Meko_SmartSprite::FindSpriteByName(const std::vector<Sprite>& sprites,
                                                 const std::string& name) {
  const Sprite* found = nullptr;
  for (const Sprite& s : sprites)
    if (s.Name() == name) found = &s;
  return found;
}
