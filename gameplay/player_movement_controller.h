#pragma once
// The game's rigid-body character controller. Every physics step it drives a jump up to
// `maxJumpHeight` above the take-off point (the force is largest at take-off and falls to its floor near
// the top; releasing the input ends it at once), runs the character left and right with a push along a
// slope it runs against, caps the speed, stops the character in the same step the horizontal input is
// released, and drives the animator and the facing of the sprites.
//
// Input: the on-screen buttons (the input events, subscribed while enabled), then the keyboard axis
// "Horizontal" and Space (a gamepad's stick and south button read the same). A held touch button wins
// over the axis. The feet sensor writes `isGrounded` and `isOnSlopeGround`.
//
// While the character's kit::PlatformerCharacter has no control (frozen or dead) it applies nothing.
//
// A take-off from the ground plays the character's audio source (its jump sound, when it has one).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace kit {
class PlatformerCharacter;
}

class PlayerMovementController : public engine::Behaviour {
 public:
  /// Size of the jump force: clamp(f × kJumpForceHalf, 1, kJumpForceCeiling) × input × jumpForceSpeed.
  static constexpr float kJumpForceHalf = 0.5f;
  static constexpr float kJumpForceCeiling = 100.0f;
  /// Length in metres of the ray that looks for a slope in the direction of travel.
  static constexpr float kSlopeProbeLength = 0.5f;

  bool isMultiplayerPeer = false;
  float runSpeed = 0;
  float slopeRunSpeed = 0;
  float jumpSpeed = 0;
  engine::Handle<engine::Rigidbody2D> _myRgb2D;
  float runInputVal = 0;
  float jumpInputVal = 0;
  float maxRunSpeed = 0;
  float maxJumpSpeed = 0;
  bool isGrounded = true;
  bool isHorizontalMovementActive = false;
  float horizontalVelocity = 0;
  float verticalVelocity = 0;
  float velocityMagn = 0;
  /// The sprites mirrored to face the direction of travel: every sprite of the object and its
  /// children, found when started.
  std::vector<engine::Handle<engine::SpriteRenderer>> characterFlipableSpriteArr;
  engine::Handle<engine::Animator> _myAnimator;
  float currentSpeedOfCharacter = 0;
  bool isOnSlopeGround = false;
  bool isJumping = false;
  bool isRunLeft = false;
  bool isRunRight = false;
  /// Layers the slope probe looks at.
  engine::LayerMask groundLayers;
  engine::Vec2 slopeAddonVec{0, 0};
  bool canJump = false;
  float maxJumpHeight = 5;
  float jumpStartHeight = 0;
  float jumpForceSpeed = 10;
  float additionalJumpSpeed = 1;
  /// The take-off sound, found on the character's object when it starts; none: silent.
  engine::Handle<engine::AudioSource> jumpSound;

  void LeftInputActive() { isRunLeft = true; }
  void LeftInputStop() { isRunLeft = false; }
  void RightInputActive() { isRunRight = true; }
  void RightInputStop() { isRunRight = false; }
  void JumpInputActive() { isJumping = true; }
  void JumpInputStop() { isJumping = false; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFixedStep() override;

 private:
  bool HasControl() const;
  /// Steps 2 of the jump: the state, and the factor f of this step's jump force.
  float UpdateJumpState(float y);
  void ReadHorizontalInput(engine::Vec2 right);
  void ProbeSlope(engine::Vec2 direction);
  void ApplyRunForce(engine::Rigidbody2D& body);
  void CapVelocity(engine::Rigidbody2D& body);
  void UpdateVisuals(const engine::Rigidbody2D& body);
  bool JumpHeld() const;
  float HorizontalAxis() const;

  engine::Handle<kit::PlatformerCharacter> _character;
};
