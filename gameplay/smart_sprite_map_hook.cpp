/*
 * On each map load, adds a sprite manager component to the map root and at once has it collect the
 * smart sprites.
 */
#include "gameplay/smart_sprite_map_hook.h"

#include "gameplay/meko_smart_sprite_manager.h"
#include "map/map_manager.h"

namespace {

void CollectAllSmartSpritesUnder(engine::WorldObject& mapRoot) {
  mapRoot.AddComponent<Meko_SmartSpriteManager>().CollectAllSmartSprites();
}

}  // namespace

void ConnectSmartSpritesToMapLoader(Tesk::MapManager& manager) {
  manager.OnMapLoaded.Subscribe(&CollectAllSmartSpritesUnder);
}
