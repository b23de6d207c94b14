#pragma once
// The platformer kit's scene single-instance base: the level manager and the screen overlay of a scene.
// Unlike the persistent base it lives and dies with its scene. The instance is remembered per world when
// it is created; when the remembered one is gone, the first active one in the world is taken instead.

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"

namespace kit {

template <class T>
class SceneSingleton : public engine::Behaviour {
 public:
  /// The world's instance, or nullptr when the scene has none.
  static T* Instance(engine::World& world) { return engine::WorldInstance<T>::FindOrRemember(world); }

 protected:
  SceneSingleton() = default;

  void OnCreated() override {
    engine::Handle<T>& slot = engine::WorldInstance<T>::Remembered(GetWorld());
    if (!slot) slot = engine::Handle<T>(static_cast<T*>(this));
  }
};

}  // namespace kit
