/*
 * Keeps layer names in a fixed array whose position is the layer index, with an empty string
 * marking a free slot.
 */
#include "engine/core/layers.h"

namespace engine {

LayerTable& LayerTable::Global() {
  static LayerTable table;
  return table;
}

LayerTable::LayerTable() {
  _names[0] = "Default";
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Free slots hold empty names, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (_names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

int LayerTable::Ensure(std::string_view name) {
  if (int i = NameToLayer(name); i >= 0) return i;
  // Starts at 1 because index 0 is never handed out here.
  for (int i = 1; i < kCount; ++i) {
    if (_names[static_cast<size_t>(i)].empty()) {
      _names[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  }
  return -1;
}

void LayerTable::Define(int index, std::string name) {
  if (index >= 0 && index < kCount) _names[static_cast<size_t>(index)] = std::move(name);
}

const std::string& LayerTable::LayerToName(int index) const {
  static const std::string none;
  return index >= 0 && index < kCount ? _names[static_cast<size_t>(index)] : none;
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  // Layers 0 and 3 give 1 | 8 = 9.
  for (std::string_view n : names)
    if (int i = NameToLayer(n); i >= 0) mask |= 1u << i;
  return mask;
}

}  // namespace engine
