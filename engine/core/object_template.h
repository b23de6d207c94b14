#pragma once
// An object template: a stored object tree with configured components, read from a JSON file under
// content/Resources/. Its name is the file name without the extension.
//
// File layout (every key optional except inside components, where "type" is required):
//   { "tag": "StoneBlock", "layer": "Default", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],     // rotation: Euler degrees
//     "components": [ { "type": "BoxCollider2D", "size": [1, 1] } ],
//     "children": [ { "name": "Glow", "components": [ ... ], "children": [ ... ] } ] }

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec_fwd.h"
#include "engine/core/math.h"

namespace engine {

struct ComponentType;

/// A configured component of a template, never attached; instantiating clones it through its type.
struct ComponentPrototype {
  const ComponentType* type = nullptr;
  std::shared_ptr<const Component> component;
};

struct TemplateNode {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // Euler degrees
  Vec3 scale{1, 1, 1};
  std::vector<ComponentPrototype> components;
  std::vector<TemplateNode> children;
};

class ObjectTemplate {
 public:
  /// Builds a template from JSON. On failure returns nothing and sets `error` to a message naming the
  /// file (`path`) and, where it applies, the object and field.
  static std::optional<ObjectTemplate> FromJson(std::string path, std::string name, const Json& json,
                                                std::string& error);

  const std::string& Name() const { return _root.name; }
  /// The resource path, e.g. "Blocks/StoneBlock".
  const std::string& Path() const { return _path; }
  const TemplateNode& Root() const { return _root; }
  /// Number of objects in the tree.
  int ObjectCount() const;

 private:
  std::string _path;
  TemplateNode _root;
};

/// A reference to a template by resource path, resolved through the resource store when used.
struct TemplateRef {
  std::string path;
  bool Empty() const { return path.empty(); }
};

template <>
struct FieldCodec<TemplateRef> {
  static constexpr const char* kTypeName = "string (template path)";
  static bool Read(const Json& j, TemplateRef& out);
  static Json Write(const TemplateRef& v);
};

}  // namespace engine
