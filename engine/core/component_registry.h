#pragma once
// Every component type that templates may name registers here once, with its fields. The same
// description serves loading templates, the editor and debugging.
//
//   registry.Register<BoxCollider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
//
// Registration is explicit (each module has a Register…Components function) because static
// initialisers in a static library are dropped by the linker when nothing references their file.
//
// Instantiating a template clones its configured components through these descriptions: a fresh
// component, then every registered field copied member to member (and the enabled flag). Components
// therefore need no copy constructors, and a new field is cloned as soon as it is registered. A
// template sets registered fields only, so everything else starts as a fresh component's does.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/field_codec.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::string typeName;
  /// Sets the field from JSON; false when the JSON has the wrong type.
  std::function<bool(Component&, const Json&)> read;
  std::function<Json(const Component&)> write;
  /// Assigns the field of `from` to the same field of `to` (both of the registered type), as a typed
  /// copy: shared references stay shared, lists are copied whole.
  std::function<void(Component& to, const Component& from)> copy;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
  /// A new component of this type with the prototype's registered fields and enabled flag, attached to
  /// nothing (instantiating a template clones its prototypes this way). `prototype` must be of this type.
  std::shared_ptr<Component> Clone(const Component& prototype) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  template <class T>
  class Builder {
   public:
    explicit Builder(ComponentType& type) : _type(type) {}
    template <class V>
    Builder& Field(std::string name, V T::*member) {
      _type.fields.push_back(FieldInfo{
          std::move(name), FieldCodec<V>::kTypeName,
          [member](Component& c, const Json& j) {
            return FieldCodec<V>::Read(j, static_cast<T&>(c).*member);
          },
          [member](const Component& c) { return FieldCodec<V>::Write(static_cast<const T&>(c).*member); },
          [member](Component& to, const Component& from) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
          }});
      return *this;
    }

   private:
    ComponentType& _type;
  };

  /// Registers T under `name`; registering the same type again replaces its description.
  template <class T>
  Builder<T> Register(std::string name) {
    ComponentType& t = Slot(name, typeid(T));
    t.create = [] {
      auto c = std::make_shared<T>();
      NoteConcreteClass(*c);
      return c;
    };
    return Builder<T>(t);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  /// Every registered type, ordered by name.
  std::vector<const ComponentType*> Types() const;

 private:
  ComponentType& Slot(const std::string& name, std::type_index type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
  std::vector<std::unique_ptr<ComponentType>> _replaced;  // still named by templates read before
};

}  // namespace engine
