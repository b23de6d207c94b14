#pragma once
// Runs the smart-sprite choice for every stone block under its object once a map has been loaded (the
// map loader adds it to the map root and calls CollectAllSmartSprites after a successful load).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "gameplay/meko_smart_sprite.h"

class Meko_SmartSpriteManager : public engine::Behaviour {
 public:
  /// The smart blocks found by the last CollectAllSmartSprites.
  std::vector<engine::Handle<Meko_SmartSprite>> mapSmartSpritesArr;

  /// Finds every Meko_SmartSprite on this object and its active descendants and starts each one's
  /// choice. The casts run at once, so the sprites are chosen when this returns.
  void CollectAllSmartSprites();
};
