#pragma once
// The platformer kit's persistent single-instance base: the first instance of T in a world is the one,
// it is kept across scene loads, and any later instance (a scene that brings its own copy) destroys its
// object. The instance is remembered per world, so two worlds in one process each have their own.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/core/world_object.h"

namespace kit {

template <class T>
class PersistentSingleton : public engine::Behaviour {
 public:
  /// The world's instance, or nullptr when it has none (yet).
  static T* Instance(engine::World& world) { return engine::WorldInstance<T>::Remembered(world).Get(); }

 protected:
  PersistentSingleton() = default;

  void OnCreated() override {
    engine::World& world = GetWorld();
    engine::Handle<T>& slot = engine::WorldInstance<T>::Remembered(world);
    if (T* existing = slot.Get(); existing && existing != static_cast<T*>(this)) {
      world.Destroy(Owner());
      return;
    }
    slot = engine::Handle<T>(static_cast<T*>(this));
    world.KeepAcrossSceneLoads(Owner());
  }
};

}  // namespace kit
