#include "engine/core/component_registry.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

std::shared_ptr<Component> ComponentType::Clone(const Component& prototype) const {
  std::shared_ptr<Component> copy = create();
  copy->SetEnabled(prototype.Enabled());
  for (const FieldInfo& f : fields) f.copy(*copy, prototype);
  return copy;
}

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Slot(const std::string& name, std::type_index type) {
  auto& slot = _byName[name];
  // Templates read before point at the description their prototypes were made by: the same type is
  // described again in place, and the description of another type is kept aside, never freed.
  if (slot && slot->type == type) {
    slot->fields.clear();
  } else {
    if (slot) _replaced.push_back(std::move(slot));
    slot = std::make_unique<ComponentType>();
  }
  slot->name = name;
  slot->type = type;
  return *slot;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  for (auto& [name, t] : _byName)
    if (t->type == type) return t.get();
  return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::Types() const {
  std::vector<const ComponentType*> types;
  types.reserve(_byName.size());
  for (auto& [name, t] : _byName) types.push_back(t.get());
  return types;
}

}  // namespace engine
