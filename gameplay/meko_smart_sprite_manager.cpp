/*
 * Rebuilds the list of smart blocks on each call, then starts the sprite choice of each one still
 * reachable.
 */
#include "gameplay/meko_smart_sprite_manager.h"

#include "engine/core/world_object.h"

void Meko_SmartSpriteManager::CollectAllSmartSprites() {
  mapSmartSpritesArr.clear();
  for (Meko_SmartSprite* s : Owner().GetComponentsInChildren<Meko_SmartSprite>())
    mapSmartSpritesArr.emplace_back(s);
  for (const auto& handle : mapSmartSpritesArr)
    if (Meko_SmartSprite* s = handle.Get()) s->ChangeSpriteWithNeighbourData();
}
