#pragma once
// Where moving bodies are drawn. The physics steps at a fixed rate and the display draws at its own, so
// a body drawn where its last step left it stands still on the frames that run no step (50 steps on 60
// frames a second: every sixth frame) and the motion stutters. The physics records here, at every step,
// the pose each moving object had before the step and the one it has after; drawing shows it between
// the two by how far the frame's time has run into the next step. The simulation never reads this: what
// is drawn lags the simulation by at most one step and nothing else changes.

#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world_system.h"

namespace engine {

class World;
class WorldObject;

class DrawnPoses : public WorldSystem {
 public:
  explicit DrawnPoses(World& world) : _world(world) {}

  /// A new step begins: the poses of the last one are no longer between two states.
  void BeginStep() { _steps.clear(); }
  /// The object moved from `before` to `after` in this step (its world position and rotation).
  void Record(const WorldObject& object, Vec3 before, Quat beforeRotation, Vec3 after, Quat afterRotation);

  /// The pose to draw for a world pose of `transform`: moved along with the nearest object at or above
  /// it that moved in the last step, to where that object stood at the drawn moment. Unchanged when none
  /// did.
  Transform::WorldPose Drawn(const Transform& transform, const Transform::WorldPose& pose) const;
  /// The position `transform` is drawn at.
  Vec3 DrawnPosition(const Transform& transform) const;

  void ObjectDestroyed(WorldObject& object) override { _steps.erase(&object); }

 private:
  struct Step {
    Vec3 before, after;
    Quat beforeRotation, afterRotation;
  };
  const Step* StepAtOrAbove(const Transform& transform, const WorldObject** mover) const;

  World& _world;
  std::unordered_map<const WorldObject*, Step> _steps;
};

/// The position `transform` is drawn at in `world` (its own position when nothing records motion there).
Vec3 DrawnPosition(const World& world, const Transform& transform);

}  // namespace engine
