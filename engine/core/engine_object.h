#pragma once
// Base of everything a handle can point at: world objects and their components.

#include <memory>

namespace engine {

class EngineObject : public std::enable_shared_from_this<EngineObject> {
 public:
  virtual ~EngineObject() = default;
  /// True once the world has really destroyed the object (at the end of the frame it was destroyed in).
  bool IsDestroyed() const { return _destroyed; }

 protected:
  EngineObject() = default;
  EngineObject(const EngineObject&) : std::enable_shared_from_this<EngineObject>() {}
  EngineObject& operator=(const EngineObject&) { return *this; }

 private:
  friend class World;
  bool _destroyed = false;
};

}  // namespace engine
