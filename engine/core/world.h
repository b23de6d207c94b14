#pragma once
// The world: every object of the running scene, the frame loop, time, routines, systems and scenes.
//
// The frame (RunFrame): input (systems' BeginFrame) -> fixed steps of 0.02 s of accumulated scaled time
// (behaviours' OnFixedStep, then systems' FixedStep: the physics step and its reports) -> OnUpdate ->
// routines waiting for time, a condition or the next frame -> OnLateUpdate -> drawing -> routines
// waiting for the end of the frame -> systems' EndFrame -> deferred destruction -> pending scene load.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/type_slot.h"
#include "engine/core/world_object.h"
#include "engine/core/world_system.h"

namespace engine {

class ResourceStore;
class SceneRegistry;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---------------------------------------------------------------------------------------
  /// A new empty active object, at the top of the scene or under `parent` (local pose = identity).
  WorldObject& CreateObject(std::string name, WorldObject* parent = nullptr);
  /// Creates the template's object tree at a world position and rotation, under `parent` if given
  /// (keeping that world pose). The new object is named exactly as the template. Created and enabled
  /// hooks run once the whole tree exists.
  WorldObject& Instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation,
                           WorldObject* parent = nullptr);
  WorldObject& Instantiate(const ObjectTemplate& t, Vec3 position = {0, 0, 0}) {
    return Instantiate(t, position, Quat(1, 0, 0, 0));
  }
  /// Destroys the object and its subtree at the end of this frame, or after `delaySeconds` of scaled time.
  void Destroy(WorldObject& object, double delaySeconds = 0);
  /// Removes one component at the end of this frame.
  void Destroy(Component& component);
  /// Destroys at once, running the hooks. Only for tear-down and tools; game code uses Destroy.
  void DestroyImmediate(WorldObject& object);

  // Lookups by name, tag and type share one rule: they see an object until it is really destroyed,
  // which is at once for DestroyImmediate and at the end of the frame for Destroy. An object marked
  // with Destroy is still found for the rest of its frame, as its handles still read it and its hooks
  // still run; after the end of the frame (or DestroyImmediate) nothing finds it any more.

  /// The first active object with exactly this name, in creation order.
  WorldObject* FindObjectByName(std::string_view name) const;
  std::vector<WorldObject*> FindObjectsWithTag(std::string_view tag) const;
  /// Components of type T on active objects (or on all objects), in object creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : _objects)
      if (IsFindable(*o, includeInactive))
        for (T* c : o->GetComponents<T>()) out.push_back(c);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : _objects)
      if (IsFindable(*o, includeInactive))
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  /// Top-level objects in scene order.
  const std::vector<WorldObject*>& RootObjects() const { return _roots; }
  int ObjectCount() const { return static_cast<int>(_objects.size()); }

  /// Keeps the object's top-level ancestor when another scene is loaded.
  void KeepAcrossSceneLoads(WorldObject& object);

  // --- scenes ----------------------------------------------------------------------------------------
  void SetSceneRegistry(const SceneRegistry* registry) { _scenes = registry; }
  /// Loads the named scene at the end of this frame: every object not kept across loads is destroyed,
  /// then the scene's builder runs. Unknown names are logged as errors and change nothing.
  void LoadScene(std::string name);
  const std::string& ActiveSceneName() const { return _sceneName; }

  // --- time and frames -------------------------------------------------------------------------------
  Time& time() { return _time; }
  const Time& time() const { return _time; }
  /// Runs one frame that took `unscaledDeltaSeconds` of unscaled time.
  void RunFrame(double unscaledDeltaSeconds);

  RoutineScheduler& Routines() { return _routines; }

  // --- systems and resources -------------------------------------------------------------------------
  /// The world's system of type S, made on first request (S is constructed from World&).
  template <class S>
  S& GetSystem() {
    if (S* found = FindSystem<S>()) return *found;
    auto system = std::make_unique<S>(*this);
    S& ref = *system;
    const std::size_t slot = TypeSlot<S>();
    if (_systemsBySlot.size() <= slot) _systemsBySlot.resize(slot + 1, nullptr);
    _systemsBySlot[slot] = system.get();
    _systems.push_back(std::move(system));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    const std::size_t slot = TypeSlot<S>();
    return slot < _systemsBySlot.size() ? static_cast<S*>(_systemsBySlot[slot]) : nullptr;
  }

  // --- per-world slots -------------------------------------------------------------------------------
  /// The world's one value of type V, value-initialised on first request and destroyed with the world.
  /// For per-world bookkeeping (such as a class's remembered single instance), so that two worlds in one
  /// process never share it.
  template <class V>
  V& Slot() {
    const std::size_t slot = TypeSlot<V>();
    if (_slots.size() <= slot) _slots.resize(slot + 1);
    std::shared_ptr<void>& p = _slots[slot];
    if (!p) p = std::make_shared<V>();
    return *static_cast<V*>(p.get());
  }

  void SetResources(ResourceStore* store) { _resources = store; }
  /// The resource store templates are loaded from; nullptr when none was set.
  ResourceStore* Resources() const { return _resources; }

  /// Objects whose transform (or a parent's) was changed in code, or whose layer changed, since the last
  /// call, among the objects that have transform watchers (colliders and bodies add one). Physics reads
  /// this before each step.
  std::vector<WorldObject*> TakeMovedObjects();
  void AddTransformWatcher(WorldObject& object) { ++object._transformWatchers; }
  void RemoveTransformWatcher(WorldObject& object) { --object._transformWatchers; }

 private:
  friend class WorldObject;
  friend class Transform;
  friend class Component;
  friend class Behaviour;

  /// Not yet destroyed, and active in the hierarchy unless inactive ones are asked for.
  static bool IsFindable(const WorldObject& object, bool includeInactive) {
    return !object.IsDestroyed() && (includeInactive || object.ActiveInHierarchy());
  }
  void AttachComponent(WorldObject& object, Component& component);
  /// Whether the class of `b` overrides `hook` (true where the compiler cannot tell).
  static bool Overrides(Behaviour& b, void (Behaviour::*hook)());
  void RefreshActivation(WorldObject& object, bool parentActive);
  void RefreshComponent(Component& component);
  void NoteMoved(WorldObject& object);
  void RunPendingStarts();
  void RunFixedSteps();
  void ProcessDestruction();
  void DestroyTree(WorldObject& object);
  /// Runs a dying component's disabled and destroyed hooks and stops its routines.
  void FinishComponent(Component& component);
  void PerformSceneLoad();
  void RemoveRoot(WorldObject& object);
  WorldObject& BuildNode(const TemplateNode& node, WorldObject* parent);

  Time _time;
  RoutineScheduler _routines;
  std::vector<std::shared_ptr<WorldObject>> _objects;  // every live object, in creation order
  std::vector<WorldObject*> _roots;
  // Registered behaviours whose class overrides the hook, in registration order; destroyed ones are
  // compacted away later. A level is mostly behaviours that never act per frame (thousands of blocks'
  // sprite pickers), and passing over all of them to run empty hooks cost more than the rest of a frame.
  std::vector<Behaviour*> _updaters;
  std::vector<Behaviour*> _lateUpdaters;
  std::vector<Behaviour*> _fixedSteppers;
  std::vector<Behaviour*> _pendingStart;
  std::vector<Handle<WorldObject>> _destroyQueue;
  std::vector<Handle<Component>> _componentDestroyQueue;
  struct DelayedDestroy {
    Handle<WorldObject> object;
    double at;
  };
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<WorldObject*> _moved;
  std::vector<std::unique_ptr<WorldSystem>> _systems;
  std::vector<WorldSystem*> _systemsBySlot;   // by TypeSlot of the system's type; null where none
  std::vector<std::shared_ptr<void>> _slots;  // by TypeSlot of the value's type
  ResourceStore* _resources = nullptr;
  const SceneRegistry* _scenes = nullptr;
  std::string _sceneName;
  std::string _pendingScene;
  bool _hasPendingScene = false;
  int _suspendActivation = 0;  // while > 0, new components wait for the tree to be complete
  bool _behavioursDirty = false;
};

}  // namespace engine
