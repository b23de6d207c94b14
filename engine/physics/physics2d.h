#pragma once
// The world's 2D physics: one Box2D world under the Rigidbody2D and Collider2D components.
//
// Each fixed step (after the behaviours' fixed steps): transforms moved in code and layer changes are
// applied to the bodies and shapes, the world steps (velocity iterations 8, position 3), the poses of
// moving bodies are written back into their transforms, and then the trigger and collision reports
// (enter, stay, exit) go to the behaviours on each collider's object and on its body's object. Trigger
// stays come on every step of an overlap; collision stays only while a body of the pair is awake
// (bodies at rest are left alone). Nothing of the physics world runs inside a report, so reports may change,
// move, enable, disable or destroy anything; the changes take effect for casts at once and for contacts at
// the next step. Units: metres, seconds, degrees.
//
// Casts see the world as of the last step plus every change made since (pending moves are applied
// first). Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/physics/raycast_hit2d.h"

class b2Shape;

namespace engine {

class World;
class WorldObject;
class Collider2D;
enum class ShapeFault;
class HingeJoint2D;
class Rigidbody2D;

class Physics2D : public WorldSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kMoveBufferFlushThreshold = 256;
  static constexpr int kPositionIterations = 3;

  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// Gravity in m/s², (0, -9.81) by default.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // --- casts ---------------------------------------------------------------------------------------
  /// The first collider along the ray within `distance` metres, on a layer in `layerMask`. A collider
  /// that contains the origin is hit first (distance 0). Triggers are skipped unless `hitTriggers`.
  /// `ignore` is passed over as if it were not there (a ray leaving the surface it starts on): the hit is
  /// the first of RaycastAll's that is not on it, found without collecting the others.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                       uint32_t layerMask = kAllLayers, bool hitTriggers = true,
                       const Collider2D* ignore = nullptr);
  /// Every collider along the ray, nearest first (those containing the origin at distance 0).
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                       uint32_t layerMask = kAllLayers, bool hitTriggers = true);
  /// Raycast along each of `directions` from one origin, skipping the colliders on `ignore` (an object
  /// probing from inside itself), for one or two broad-phase queries in all (meant for short probes around a
  /// point). A zero direction gives an empty hit.
  std::vector<RaycastHit2D> RaycastFrom(Vec2 origin, std::span<const Vec2> directions,
                                        float distance = kUnlimited, uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = true, const WorldObject* ignore = nullptr);
  /// The first collider on the segment from `from` to `to`.
  RaycastHit2D Linecast(Vec2 from, Vec2 to, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
  /// A collider that contains the point, or nullptr.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers,
                                           bool hitTriggers = true);
  /// Colliders overlapping the box of `size` centred at `center`, turned by `angleDegrees`.
  std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                      uint32_t layerMask = kAllLayers, bool hitTriggers = true);
  /// Colliders overlapping the circle.
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = true);

  // --- layer collision matrix ------------------------------------------------------------------------
  /// Whether colliders on layers a and b pass through each other (symmetric; all collide by default).
  /// Applies to existing colliders at once.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// The layers that collide with `layer`.
  uint32_t GetLayerCollisionMask(int layer) const;

  /// Applies transforms moved in code and layer changes now (steps and casts do this themselves).
  void SyncTransforms();

  // --- world system hooks -----------------------------------------------------------------------------
  void FixedStep(double seconds) override;

  static constexpr float kUnlimited = 1e30f;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class HingeJoint2D;

 public:
  struct Impl;  // internal (physics_impl.h)
  /// The Box2D world and its bookkeeping, for the engine's own code and its benchmarks.
  Impl& Internals() { return *_impl; }

 private:
  // Called by the components (never during a step).
  void ColliderEnabled(Collider2D& c);
  void ColliderDisabled(Collider2D& c);
  void ColliderChanged(Collider2D& c);
  void BodyEnabled(Rigidbody2D& b);
  void BodyDisabled(Rigidbody2D& b);
  void BodyChanged(Rigidbody2D& b);
  /// (Re)makes the hinge's joint where its anchor lies now, when its object has a body.
  void ConnectHinge(HingeJoint2D& h);
  void ReleaseHinge(HingeJoint2D& h);
  /// Makes the joints of the enabled hinges on the body's object (the body has just been made).
  void ConnectHinges(Rigidbody2D& b);
  void QueueMove(Rigidbody2D& b);

  Rigidbody2D* ResolveBody(const Collider2D& c) const;
  void Teleport(Rigidbody2D& b);
  void AddFixture(Collider2D& c);
  void ReportLeftOut(Collider2D& c, ShapeFault fault);
  void RemoveFixture(Collider2D& c);
  void QueueBuild(Collider2D& c);
  void UnqueueBuild(Collider2D& c);
  void BuildPendingFixtures();
  void RebuildCollider(Collider2D& c);
  void ApplyMoveTargets(float dt);
  void FinishMoveTargets();
  void WriteBackPoses();
  void OverlapNonDynamicTriggers();
  std::vector<RaycastHit2D> CastRay(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                    bool hitTriggers, bool all, const Collider2D* ignore = nullptr);
  std::vector<Collider2D*> OverlapShape(const b2Shape& shape, uint32_t layerMask, bool hitTriggers);

  World& _world;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
