#pragma once
// Single-instance base of the editor package's behaviours (the grid, the editor input manager, camera and
// screen, QuillMapEditor). The remembered instance is kept per world, so two worlds in one process (the
// two-player integration tests) each have their own.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/core/world_object.h"

namespace Tesk {

/// The readable full name of a type with "." between namespaces: "Tesk.Grid2D".
template <class T>
std::string FullTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    name.replace(at, 2, ".");
  return name;
}

template <class T>
class Singleton : public engine::Behaviour {
 public:
  /// Destroy objects that are not the remembered instance (set with the scene).
  bool destroyExtraInstances = false;
  /// Keep the object when another scene is loaded (set with the scene).
  bool persistant = false;

  /// The world's remembered instance; when there is none or it was destroyed, the first active object of
  /// type T found in the world is remembered and returned. nullptr when the world has none.
  static T* Instance(engine::World& world) { return engine::WorldInstance<T>::FindOrRemember(world); }

 protected:
  Singleton() = default;

  /// Replaces the world's remembered instance.
  static void SetInstance(engine::World& world, T* instance) {
    engine::WorldInstance<T>::Remembered(world) = engine::Handle<T>(instance);
  }

  /// The creation step: reports a missing instance, removes a duplicate, keeps a persistent one.
  void OnCreated() override {
    engine::World& world = GetWorld();
    T* instance = Instance(world);
    if (!instance) engine::log::Error("Null instance of " + FullTypeName<T>());
    if (destroyExtraInstances && instance != static_cast<T*>(this)) world.Destroy(Owner());
    if (persistant) world.KeepAcrossSceneLoads(Owner());
  }
};

}  // namespace Tesk
