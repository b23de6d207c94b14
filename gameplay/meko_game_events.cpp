/*
 * Keeps the hub in a slot of the world itself.
 */
#include "gameplay/meko_game_events.h"

#include "engine/core/world.h"

Meko_gameEvents& Meko_gameEvents::Of(engine::World& world) {
  return world.Slot<Meko_gameEvents>();
}
