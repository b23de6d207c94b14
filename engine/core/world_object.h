#pragma once
// A world object: name, active flag, tag, layer, transform and components. Created and destroyed
// only through its World; refer to it through Handle<WorldObject>.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/engine_object.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class WorldObject : public EngineObject {
 public:
  WorldObject(World& world, std::string name);
  ~WorldObject() override;

  World& GetWorld() const { return *_world; }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  /// Layer index 0..31 (see LayerTable for names).
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  /// The object's own flag.
  bool ActiveSelf() const { return _activeSelf; }
  /// True when this object and all its parents are active.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// True from a Destroy call (without delay) until the object is really destroyed at the end of the frame.
  bool IsDestroyPending() const { return _destroyPending; }

  /// Activating runs the enabled hooks of the subtree's enabled components (and created hooks the first
  /// time); deactivating runs their disabled hooks and stops the subtree's routines.
  void SetActive(bool active);

  /// Adds a component; on an active object its created and enabled hooks run at once.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *c;
    NoteConcreteClass(ref);
    Attach(std::move(c));
    return ref;
  }
  /// Attaches an already constructed component (templates use this).
  Component& Attach(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (T* t = ComponentCast<T>(*c); t && !c->_removed) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (T* t = ComponentCast<T>(*c); t && !c->_removed) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  // One output vector for the whole subtree: a vector per object made large trees slow to search.
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;

  World* _world;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _keepAcrossSceneLoads = false;
  bool _destroyPending = false;
  bool _inMovedList = false;
  int _transformWatchers = 0;
  Transform _transform;
  std::vector<std::shared_ptr<Component>> _components;
};

template <class T>
T* WorldObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (WorldObject* child : _transform.Children())
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> WorldObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
void WorldObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (auto& c : _components)
    if (T* t = ComponentCast<T>(*c); t && !c->_removed) out.push_back(t);
  for (WorldObject* child : _transform.Children()) child->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* WorldObject::GetComponentInParent() const {
  for (const WorldObject* o = this; o; o = o->_transform.Parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
