/*
 * Decides, object by object, what a map load may keep. ConnectLoadAdmission subscribes two
 * handlers that share one LoadState: the start of a load empties it, and every placed object then
 * goes through Refusal, which either adds it to the state or gives the reason for the warning and
 * removal.
 */
#include "editor/load_admission.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "editor/loaded_footprints.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "map/map_manager2d.h"

namespace Tesk {
namespace {

struct LoadState {
  LoadedFootprints footprints;
  int movingBodies = 0;
};

int MovingBodiesOf(const engine::WorldObject& object) {
  int count = 0;
  for (const engine::Rigidbody2D* body : object.GetComponentsInChildren<engine::Rigidbody2D>(true))
    if (body->BodyType() == engine::RigidbodyType2D::Dynamic) ++count;
  return count;
}

std::string Where(engine::Vec2 at) {
  return fmt::format("({:g}, {:g})", at.x, at.y);
}

// Why `placed` may not join the map, or nothing.
std::optional<std::string> Refusal(LoadState& state, const engine::WorldObject& placed) {
  // Bodies are judged before the footprint because Admit records the object as soon as it accepts
  // it. In the other order, an object refused for its bodies would leave its footprint behind and
  // block later ones.
  const int bodies = MovingBodiesOf(placed);
  // With 198 bodies held, an object with 2 more is kept (200) and one with 3 is refused. Objects
  // without dynamic bodies pass even when the map is full.
  if (bodies > 0 && state.movingBodies + bodies > kMaxMovingBodies)
    return fmt::format("the map already holds {} moving bodies, the most a map may have", state.movingBodies);
  if (const std::optional<LoadedFootprints::Kept> other = state.footprints.Admit(placed))
    return fmt::format("it overlaps {} at {}", other->name, Where(other->position));
  state.movingBodies += bodies;
  return std::nullopt;
}

}  // namespace

void ConnectLoadAdmission(MapManager2D& manager) {
  // Both handlers capture the shared pointer, so the state outlives this function.
  auto state = std::make_shared<LoadState>();
  using Handler = engine::EventHandler<engine::WorldObject&>;
  manager.OnLoadStarted.Subscribe(Handler::Of(state.get(), [state](engine::WorldObject&) {
    state->footprints.Clear();
    state->movingBodies = 0;
  }));
  manager.OnObjectPlaced.Subscribe(Handler::Of(state.get(), [state](engine::WorldObject& placed) {
    const std::optional<std::string> refusal = Refusal(*state, placed);
    if (!refusal) return;
    engine::log::Warning("{}{} at {}: {}", kLeftOutWarning, placed.Name(),
                         Where(engine::Vec2(placed.transform().Position())), *refusal);
    // Out of the physics and the frame updates at once; gone at the end of the frame.
    placed.SetActive(false);
    placed.GetWorld().Destroy(placed);
  }));
}

}  // namespace Tesk
