#pragma once
// A subsystem of a world (physics, input, rendering) that takes part in the frame. A world makes each
// system once, on first request, and calls the hooks in the order the systems were made.

namespace engine {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// First in the frame, before any step (input reads its source here).
  virtual void BeginFrame() {}
  /// Once per fixed step, after the behaviours' fixed steps (physics steps and reports contacts here).
  virtual void FixedStep(double /*seconds*/) {}
  /// After the late updates (rendering draws here).
  virtual void Draw() {}
  /// After the end-of-frame routines and before deferred destruction.
  virtual void EndFrame() {}
  /// Called just before an object is really destroyed, so systems can forget it.
  virtual void ObjectDestroyed(class WorldObject& /*object*/) {}
};

}  // namespace engine
