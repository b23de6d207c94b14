#pragma once
// A non-owning reference to a world object or component that reads as empty once its target has been
// destroyed. Store handles, never raw pointers, in anything that outlives the current call.

#include <memory>

#include "engine/core/engine_object.h"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) {
      _weak = static_cast<const EngineObject*>(target)->weak_from_this();
      _raw = target;
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  /// The target, or nullptr when there is none or it has been destroyed.
  T* Get() const {
    if (!_raw || _weak.expired()) return nullptr;
    return static_cast<const EngineObject*>(_raw)->IsDestroyed() ? nullptr : _raw;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    _weak.reset();
    _raw = nullptr;
  }

 private:
  std::weak_ptr<const EngineObject> _weak;
  T* _raw = nullptr;
};

}  // namespace engine
