#pragma once
// Components attach to world objects. Every component has an enabled flag and lifecycle hooks; the
// world calls the hooks in this order: created (once, the first time the object is active), enabled
// (whenever it becomes active and enabled), disabled (the reverse), destroyed (last).

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/engine_object.h"

namespace engine {

class WorldObject;
class World;
class Transform;
class Behaviour;
namespace detail {
struct ClassSlotAccess;
}

class Component : public EngineObject {
 public:
  ~Component() override = default;

  WorldObject& Owner() const { return *_owner; }
  World& GetWorld() const;
  Transform& transform() const;
  bool HasOwner() const { return _owner != nullptr; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// This component as a behaviour, or nullptr (lets systems deliver hooks without dynamic_cast).
  Behaviour* AsBehaviour() const { return _asBehaviour; }

 protected:
  Component() = default;
  /// Never copied: templates clone components through their registered fields (ComponentType::Clone),
  /// so no copy constructor can forget one.
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Runs once, the first time the owning object is active in the hierarchy, before the first enabled hook.
  virtual void OnCreated() {}
  /// Runs whenever the component becomes active and enabled.
  virtual void OnEnabled() {}
  /// Runs whenever it stops being active and enabled, including just before it is destroyed.
  virtual void OnDisabled() {}
  /// Runs once, when the component or its object is really destroyed (end of frame).
  virtual void OnDestroyed() {}

 private:
  friend class World;
  friend class WorldObject;
  friend class Behaviour;
  friend struct detail::ClassSlotAccess;
  static constexpr std::size_t kNoClassSlot = static_cast<std::size_t>(-1);
  WorldObject* _owner = nullptr;
  // Set by Behaviour's constructor, so the world's hot paths need no dynamic_cast.
  Behaviour* _asBehaviour = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _enabledDelivered = false;
  bool _removed = false;
  // The number of its concrete class, by which ComponentCast remembers its answers; given when the
  // component is made through its type, or at its first cast.
  mutable std::size_t _classSlot = kNoClassSlot;
};

}  // namespace engine
