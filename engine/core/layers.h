#pragma once
// The 32 named layers of world objects, and layer masks. Layer 0 is "Default"; other names get the
// next free index the first time they are used (templates name their layer), or a fixed one by Define.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
 public:
  static constexpr int kCount = 32;

  /// The process-wide table.
  static LayerTable& Global();

  /// Index of the name, or -1 when no layer has it.
  int NameToLayer(std::string_view name) const;
  /// Index of the name, giving it the next free index when it has none; -1 when all 32 are taken.
  int Ensure(std::string_view name);
  /// Gives the name this index (replacing what was there).
  void Define(int index, std::string name);
  const std::string& LayerToName(int index) const;
  /// Mask of the named layers (names without a layer add nothing).
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  LayerTable();
  std::array<std::string, kCount> _names;
};

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

}  // namespace engine
