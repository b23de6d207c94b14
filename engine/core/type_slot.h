#pragma once
// A small dense number for each type, so per-world tables keyed by type are plain vector lookups: a
// type_index map compares type names as strings, and systems are looked up on every cast and query.

#include <atomic>
#include <cstddef>

namespace engine {

namespace detail {
inline std::size_t NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace detail

/// The same number for T everywhere in the process; numbers are given out from 0 in first-use order.
template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = detail::NextTypeSlot();
  return slot;
}

}  // namespace engine
