/*
 * Reaches the world and transform through the owner, and reports enabled changes to the world.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"
#include "engine/core/world_object.h"

namespace engine {

World& Component::GetWorld() const {
  return _owner->GetWorld();
}
Transform& Component::transform() const {
  return _owner->transform();
}

bool Component::IsActiveAndEnabled() const {
  return _owner && _enabled && _owner->ActiveInHierarchy() && !_removed;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Clone sets the flag before attachment, when only the flag can change.
  if (_owner) _owner->GetWorld().RefreshComponent(*this);
}

}  // namespace engine
