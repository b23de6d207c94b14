#pragma once
// Position, rotation and scale of a world object, local to its parent, with the world pose derived.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class WorldObject;

class Transform {
 public:
  explicit Transform(WorldObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  WorldObject& Owner() const { return *_owner; }

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  /// Local Euler angles in degrees, each in [0, 360).
  Vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  Vec3 Position() const;
  Quat Rotation() const;
  /// World Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  /// World scale, ignoring rotation (the product of the local scales up the parent chain).
  Vec3 LossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 p, Quat q);
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  /// Sets the world pose without reporting a move to the world's watchers. Only for the physics system,
  /// which writes back the poses it computed itself.
  void SetPoseFromPhysics(Vec3 position, Quat rotation);

  /// The world position, rotation and lossy scale at once, from one walk up the parent chain; the same
  /// to the bit as Position(), Rotation() and LossyScale() (for code that needs all three every frame).
  struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  WorldPose Pose() const;

  /// Maps a point from this object's local space into world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  WorldObject* Parent() const { return _parent; }
  /// Re-parents (nullptr = the top of the scene). With `keepWorldPose` the world position, rotation and
  /// (as far as it can be) scale stay; otherwise the local values stay and the world pose follows the new
  /// parent. Appends to the new parent's children.
  void SetParent(WorldObject* parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  WorldObject& Child(int index) const { return *_children[static_cast<size_t>(index)]; }
  const std::vector<WorldObject*>& Children() const { return _children; }
  int SiblingIndex() const;
  bool IsChildOf(const WorldObject& ancestor) const;

 private:
  friend class World;
  friend class WorldObject;
  void Changed();

  WorldObject* _owner;
  WorldObject* _parent = nullptr;
  std::vector<WorldObject*> _children;
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
