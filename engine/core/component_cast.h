#pragma once
// A component as a given type: dynamic_cast's answer, remembered per concrete class.
//
// Component lookups (GetComponent and its kin) ask "is this a T?" of every component they pass, and a
// level load asks it tens of thousands of times. dynamic_cast walks the class tree and, on this ABI,
// compares type names as strings at each step; here each concrete class gets a small number when its
// components are made, and the answer for (class, T) is kept in a table per T, so after the first
// question it is one array read. The answers are dynamic_cast's own, so nothing but the cost changes.
// Main thread only, like the world.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_slot.h"

namespace engine {

namespace detail {

/// The class number of the concrete class behind `typeInfo`, for components made without their type at
/// hand (attached already constructed).
std::size_t ClassSlotOf(const std::type_info& typeInfo);

struct ClassSlotAccess {
  static void Set(const Component& c, std::size_t slot) { c._classSlot = slot; }
  static std::size_t Of(const Component& c) {
    if (c._classSlot == Component::kNoClassSlot) c._classSlot = ClassSlotOf(typeid(c));
    return c._classSlot;
  }
};

enum class CastAnswer : std::uint8_t { Unknown, No, Yes };

template <class T>
std::vector<CastAnswer>& CastAnswers() {
  static std::vector<CastAnswer> answers;
  return answers;
}

}  // namespace detail

/// Gives `c` the class number of T, its concrete class, so its first lookup needs no search.
template <class T>
void NoteConcreteClass(T& c) {
  detail::ClassSlotAccess::Set(c, TypeSlot<T>());
}

/// `c` as a T, or nullptr when it is not one (as dynamic_cast<T*> answers).
template <class T>
T* ComponentCast(Component& c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return &c;  // Component itself, or one of its bases
  } else if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(&c);  // an interface beside Component: nothing to remember it by
  } else {
    const std::size_t slot = detail::ClassSlotAccess::Of(c);
    std::vector<detail::CastAnswer>& answers = detail::CastAnswers<T>();
    if (slot >= answers.size()) answers.resize(slot + 1, detail::CastAnswer::Unknown);
    detail::CastAnswer& answer = answers[slot];
    if (answer == detail::CastAnswer::Unknown)
      answer = dynamic_cast<T*>(&c) ? detail::CastAnswer::Yes : detail::CastAnswer::No;
    return answer == detail::CastAnswer::Yes ? static_cast<T*>(&c) : nullptr;
  }
}

template <class T>
const T* ComponentCast(const Component& c) {
  return ComponentCast<T>(const_cast<Component&>(c));
}

}  // namespace engine
