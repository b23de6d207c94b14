#pragma once
// The map registry: maps by name, listed in the order they were added (the directory listing order).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "map/map.h"

namespace Tesk {

class MapRegistry {
 public:
  /// Adds `map` under its name; false (and nothing changes) when the name is taken.
  bool Add(std::shared_ptr<Map> map);
  /// The map of that name, or nullptr. The pointer stays valid for whoever keeps it, even after the
  /// registry is rebuilt (a running load holds its own).
  std::shared_ptr<Map> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  /// Every map in the order added.
  const std::vector<std::shared_ptr<Map>>& Maps() const { return _maps; }
  int Count() const { return static_cast<int>(_maps.size()); }

 private:
  std::vector<std::shared_ptr<Map>> _maps;
  std::unordered_map<std::string, size_t> _byName;
};

}  // namespace Tesk
