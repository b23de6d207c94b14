/*
 * Holds the parts of a world object that need its World: changes to layer, active flag and
 * components are stored here first, then passed on to the world, which reacts to the new state.
 */
#include "engine/core/world_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

WorldObject::WorldObject(World& world, std::string name)
    : _world(&world), _name(std::move(name)), _transform(*this) {}

WorldObject::~WorldObject() = default;

void WorldObject::SetLayer(int layer) {
  if (layer < 0 || layer >= 32) {
    log::Error("Layer {} of {} is out of range 0..31", layer, _name);
    return;
  }
  if (layer == _layer) return;
  _layer = layer;
  _world->NoteMoved(*this);  // physics re-reads the layer of watched objects with their pose
}

void WorldObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  const WorldObject* parent = _transform.Parent();
  _world->RefreshActivation(*this, parent ? parent->ActiveInHierarchy() : true);
}

// The owner and the list entry are set before the world is told, so hooks run from there already
// find the component.
Component& WorldObject::Attach(std::shared_ptr<Component> component) {
  Component& ref = *component;
  ref._owner = this;
  _components.push_back(std::move(component));
  _world->AttachComponent(*this, ref);
  return ref;
}

}  // namespace engine
