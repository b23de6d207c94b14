/*
 * Turns parsed JSON into a tree of TemplateNode values. FromJson hands the root to NodeParser,
 * which fills in the node's own fields, then its components, then its children recursively. Each
 * component becomes a real object made by its registered type, with the JSON values already
 * applied. The first error stops the whole parse: it is written to the shared error string and
 * false travels up through the callers, so a partly built tree is never returned.
 */
#include "engine/core/object_template.h"

#include <fmt/format.h>

#include "engine/core/component_registry.h"
#include "engine/core/layers.h"

namespace engine {
namespace {

// Holds references only, so both strings must outlive the parser.
struct NodeParser {
  const std::string& path;
  std::string& error;

  // Returns false in every case, so a caller can report and give up in one statement.
  bool Fail(const std::string& objectName, const std::string& what) {
    error = fmt::format("Template {}: object {}: {}", path, objectName, what);
    return false;
  }

  template <class T>
  bool Optional(const Json& j, const char* key, T& out, const std::string& objectName) {
    auto it = j.find(key);
    // A key that is absent leaves `out` as it was, which is how the defaults of TemplateNode
    // survive.
    if (it == j.end()) return true;
    if (!FieldCodec<T>::Read(*it, out))
      return Fail(objectName, fmt::format("\"{}\" must be {}", key, FieldCodec<T>::kTypeName));
    return true;
  }

  bool Component(const Json& j, const std::string& objectName, TemplateNode& node) {
    if (!j.is_object()) return Fail(objectName, "a component must be a JSON object");
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) return Fail(objectName, "a component has no \"type\"");
    const std::string typeName = typeIt->get<std::string>();
    const ComponentType* type = ComponentRegistry::Global().Find(typeName);
    if (!type) return Fail(objectName, fmt::format("unknown component \"{}\"", typeName));
    // Fields that the JSON does not mention keep the values the new component starts with.
    std::shared_ptr<engine::Component> prototype = type->create();
    for (auto& [key, value] : j.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (!value.is_boolean()) return Fail(objectName, fmt::format("{}.enabled must be bool", typeName));
        prototype->SetEnabled(value.get<bool>());
        continue;
      }
      // Unknown keys are errors inside a component, whereas Node ignores keys it does not know.
      const FieldInfo* field = type->FindField(key);
      if (!field) return Fail(objectName, fmt::format("{} has no field \"{}\"", typeName, key));
      if (!field->read(*prototype, value))
        return Fail(objectName, fmt::format("field \"{}\" of {} must be {}", key, typeName, field->typeName));
    }
    node.components.push_back({type, std::move(prototype)});
    return true;
  }

  bool Node(const Json& j, TemplateNode& node) {
    if (!j.is_object()) return Fail(node.name, "an object must be a JSON object");
    if (!Optional(j, "tag", node.tag, node.name) || !Optional(j, "active", node.active, node.name) ||
        !Optional(j, "position", node.position, node.name) ||
        !Optional(j, "rotation", node.rotation, node.name) || !Optional(j, "scale", node.scale, node.name))
      return false;
    std::string layer;
    if (!Optional(j, "layer", layer, node.name)) return false;
    if (!layer.empty()) {
      // Ensure may claim an index in the global table, and that stays claimed even if the template
      // fails later. An absent or empty layer name skips this and leaves layer 0.
      node.layer = LayerTable::Global().Ensure(layer);
      if (node.layer < 0) return Fail(node.name, fmt::format("no free layer for \"{}\"", layer));
    }
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) return Fail(node.name, "\"components\" must be an array");
      for (const Json& c : *it)
        if (!Component(c, node.name, node)) return false;
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) return Fail(node.name, "\"children\" must be an array");
      for (const Json& c : *it) {
        TemplateNode child;
        // The name is checked before descending, because messages about the child identify it by
        // that name.
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
          return Fail(node.name, "every child needs a \"name\" string");
        child.name = c["name"].get<std::string>();
        if (!Node(c, child)) return false;
        node.children.push_back(std::move(child));
      }
    }
    return true;
  }
};

int CountNodes(const TemplateNode& n) {
  // Counts the node itself: a root with two children, one of which has a child of its own, gives 1
  // + 1 + 2 = 4.
  int count = 1;
  for (const TemplateNode& c : n.children) count += CountNodes(c);
  return count;
}

}  // namespace

std::optional<ObjectTemplate> ObjectTemplate::FromJson(std::string path, std::string name, const Json& json,
                                                       std::string& error) {
  ObjectTemplate t;
  t._path = std::move(path);
  t._root.name = std::move(name);
  // Uses t._path because the parameter has been moved from. The parser is not used after `t` is
  // returned, so its reference does not dangle.
  NodeParser parser{t._path, error};
  if (!parser.Node(json, t._root)) return std::nullopt;
  return t;
}

int ObjectTemplate::ObjectCount() const {
  return CountNodes(_root);
}

bool FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out) {
  if (!j.is_string()) return false;
  // Only the text is stored; whether such a template exists is not checked here.
  out.path = j.get<std::string>();
  return true;
}

Json FieldCodec<TemplateRef>::Write(const TemplateRef& v) {
  return v.path;
}

}  // namespace engine
