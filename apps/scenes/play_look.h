#pragma once
// Everything a level shows that play does not need: the backdrop behind it and the effects around its
// elements. Built only where a level is seen in a window; none of it has a body or changes the state
// of play, so a level seen plays exactly as one played unseen.

namespace engine {
class World;
class WorldObject;
}  // namespace engine

namespace confluence {

/// Adds the look to a world that plays levels; `darkness` is the darkness ring of dark levels.
void BuildPlayLook(engine::World& world, engine::WorldObject* darkness);

}  // namespace confluence
