#pragma once
// The one remembered instance of T in a world, for single-instance classes. Kept per world, so two worlds
// in one process (the two-player tests) never share it.

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
class WorldInstance {
 public:
  /// The remembered instance; empty when none was remembered or it has been destroyed.
  static Handle<T>& Remembered(World& world) { return world.Slot<Holder>().instance; }

  /// The remembered instance; when there is none, the first active T of the world is remembered and
  /// returned. nullptr when the world has none.
  static T* FindOrRemember(World& world) {
    Handle<T>& slot = Remembered(world);
    if (T* remembered = slot.Get()) return remembered;
    slot = Handle<T>(world.FindObjectOfType<T>());
    return slot.Get();
  }

 private:
  struct Holder {
    Handle<T> instance;
  };
};

}  // namespace engine
