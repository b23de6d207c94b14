/*
 * Each world holds a single close guard in its slot, so installing one overwrites the last.
 */
#include "engine/platform/window_close.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {
namespace {

struct CloseGuardSlot {
  // Only compared as an identity, never dereferenced.
  const void* owner = nullptr;
  WindowCloseGuard guard;
};

}  // namespace

void SetWindowCloseGuard(World& world, const void* owner, WindowCloseGuard guard) {
  world.Slot<CloseGuardSlot>() = {owner, std::move(guard)};
}

void ClearWindowCloseGuard(World& world, const void* owner) {
  CloseGuardSlot& slot = world.Slot<CloseGuardSlot>();
  if (slot.owner == owner) slot = {};
}

bool KeepWindowOpen(World& world) {
  // A copy: the guard may replace itself while it runs.
  const WindowCloseGuard guard = world.Slot<CloseGuardSlot>().guard;
  // Test for an empty guard first: calling an empty std::function throws std::bad_function_call.
  return guard && guard();
}

}  // namespace engine
