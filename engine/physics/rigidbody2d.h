#pragma once
// A rigid body. The colliders on its object and on descendants without a nearer body move with it.
// Dynamic bodies are moved by the physics and written back into the transform after each fixed step;
// kinematic bodies move only by velocity or MovePosition; static ones do not move. Moving the
// transform in code teleports the body at the next step (or cast).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// How AddForce applies: a force over the next step (N), or an instant change of momentum (N·s).
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;

  RigidbodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  /// A body that is not simulated takes no part in the physics: no motion, contacts or casts.
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  /// Linear velocity in m/s.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Angular velocity in degrees per second (counter-clockwise).
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Adds a force at the centre of mass for the next fixed step only (call it every step for a
  /// continuous push), or an impulse at once. Wakes the body. No effect on kinematic/static bodies.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Moves the body to `position` with the next fixed step: kinematic bodies travel there (pushing
  /// what is in the way), others are placed there. The transform follows after that step.
  void MovePosition(Vec2 position);
  /// Turns the body to `degrees` with the next fixed step, like MovePosition.
  void MoveRotation(float degrees);

  /// The body's position and angle (degrees) as the physics holds them.
  Vec2 Position() const;
  float Rotation() const;

  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);
  /// Mass in kg (dynamic bodies; the shapes' areas only set how it is spread).
  float Mass() const { return _mass; }
  void SetMass(float mass);
  float LinearDamping() const { return _linearDamping; }
  void SetLinearDamping(float damping);
  float AngularDamping() const { return _angularDamping; }
  void SetAngularDamping(float damping);

  /// The enabled colliders that belong to this body.
  const std::vector<Collider2D*>& AttachedColliders() const { return _colliders; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics2D;
  friend void RegisterPhysicsComponents();

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _gravityScale = 1.0f;
  bool _freezeRotation = false;
  float _mass = 1.0f;
  float _linearDamping = 0.0f;
  float _angularDamping = 0.05f;
  Vec2 _velocity{0, 0};  // initial velocity from a template; the body holds it afterwards
  float _angularVelocity = 0.0f;

  // Runtime state owned by Physics2D.
  Physics2D* _physics = nullptr;
  b2Body* _b2 = nullptr;
  std::vector<Collider2D*> _colliders;
  bool _hasMoveTarget = false;
  bool _hasRotationTarget = false;
  Vec2 _moveTarget{0, 0};
  float _rotationTarget = 0.0f;
  float _writtenAngle = 0.0f;  // radians, last angle written into the transform
};

}  // namespace engine
