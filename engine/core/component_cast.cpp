/*
 * Maps a runtime type to a slot number, drawn from NextTypeSlot on first request and found in the
 * map afterwards.
 */
#include "engine/core/component_cast.h"

#include <typeindex>
#include <unordered_map>

namespace engine::detail {

std::size_t ClassSlotOf(const std::type_info& typeInfo) {
  static std::unordered_map<std::type_index, std::size_t> slots;
  const auto [entry, added] = slots.try_emplace(std::type_index(typeInfo), 0);
  if (added) entry->second = NextTypeSlot();
  return entry->second;
}

}  // namespace engine::detail
