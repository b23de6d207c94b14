/*
 * Passes routine calls on to the world's scheduler, which is reachable only through an owner.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!HasOwner() || !Owner().ActiveInHierarchy()) {
    log::Error("Routine not started: object {} is inactive", HasOwner() ? Owner().Name() : std::string("?"));
    return {};
  }
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
  // Without an owner no routine can have been started, so there is nothing to stop.
  if (HasOwner()) GetWorld().Routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
  if (HasOwner()) GetWorld().Routines().StopAll(*this);
}

}  // namespace engine
