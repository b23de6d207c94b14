#pragma once
// After a level has loaded, every stone block under the map root picks the sprite that fits its
// neighbours: the map loader raises OnMapLoaded and this hook runs the pass.

namespace Tesk {
class MapManager;
}

/// Subscribes the smart-sprite pass to the manager's OnMapLoaded. Call once per manager.
void ConnectSmartSpritesToMapLoader(Tesk::MapManager& manager);
