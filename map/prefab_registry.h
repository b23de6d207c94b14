#pragma once
// The object registry's contents: per group name, the group's templates by name in registration order.
// Templates belong to the resource store; the registry only points at them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_template.h"

namespace Tesk {

class PrefabRegistry {
 public:
  /// Adds an empty group; false when the name is taken.
  bool AddGroup(const std::string& group);
  /// Adds a template to a registered group under its name; false when the group is missing or already
  /// holds that name.
  bool AddTemplate(std::string_view group, const engine::ObjectTemplate& t);
  bool HasGroup(std::string_view group) const { return _groups.find(group) != _groups.end(); }
  /// The template, or nullptr.
  const engine::ObjectTemplate* Find(std::string_view group, std::string_view name) const;
  /// The group's templates in registration order; empty for a group that is not registered.
  std::vector<const engine::ObjectTemplate*> Templates(std::string_view group) const;

 private:
  struct Group {
    std::vector<const engine::ObjectTemplate*> ordered;
    std::map<std::string, const engine::ObjectTemplate*, std::less<>> byName;
  };
  std::map<std::string, Group, std::less<>> _groups;
};

}  // namespace Tesk
