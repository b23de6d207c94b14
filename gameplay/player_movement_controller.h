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
//
// Three forgivenesses on top of that, none of which changes a jump held for `kLeastJumpSteps` steps or
// more: a jump once started is driven for at least that many steps, so a tap of a frame or two hops
// instead of lifting the character a tenth of a cell; a press up to 0.1 s before landing takes off on
// landing; and a press up to `kCoyoteSeconds` after walking off a ledge takes off as if
// from the ledge (the fall so far is cancelled; the height limit still counts from the ledge), while
// later in such a fall no jump starts until the feet touch ground again. Presses
// are seen in the frame update as well as in the steps, so a press shorter than a step is not lost.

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
  /// Steps a jump is driven once started, held or not (0.1 s: what a 6-frame hold at 60 Hz gets).
  static constexpr int kLeastJumpSteps = 5;
  /// How long a jump press is kept for a landing: the feet sensor reports ground two or three steps
  /// after the body comes down on it, so this keeps a press made up to 0.1 s before the body lands.
  static constexpr double kJumpBufferSeconds = 0.16;
  /// How long after walking off a ledge a jump press still takes off.
  static constexpr double kCoyoteSeconds = 0.1;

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
  void JumpInputActive() {
    isJumping = true;
    WatchJumpInput();  // a touch let go again before the next look still counts as a press
  }
  void JumpInputStop() { isJumping = false; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnUpdate() override;

 private:
  bool HasControl() const;
  /// Steps 2 of the jump: the state, and the factor f of this step's jump force.
  float UpdateJumpState(engine::Rigidbody2D& body, float y);
  /// Notes a new press of the jump input (touch, key or button) since the last look.
  void WatchJumpInput();
  /// Whether this step drives the jump: the input is held, a started jump has not had its least steps,
  /// or a press kept for the landing or just after leaving a ledge takes off now.
  bool DrivesJump(engine::Rigidbody2D& body, double now);
  void ForgetJumpInput();
  /// A jump driven in the last step that no longer rises has met a ceiling.
  static bool HeadStopped(const engine::Rigidbody2D& body);
  /// Still within `kCoyoteSeconds` of the last step the feet touched ground.
  bool WithinLedgeGrace(double now) const;
  void ReadHorizontalInput(engine::Vec2 right);
  void ProbeSlope(engine::Vec2 direction);
  void ApplyRunForce(engine::Rigidbody2D& body);
  void CapVelocity(engine::Rigidbody2D& body);
  void UpdateVisuals(const engine::Rigidbody2D& body);
  bool JumpHeld() const;
  float HorizontalAxis() const;

  engine::Handle<kit::PlatformerCharacter> _character;
  bool _jumpInputSeen = false;  // the jump input was held when last looked at
  bool _pressKept = false;      // a press not yet taken off with
  double _pressedAt = 0;        // when that press came
  int _leastStepsLeft = 0;      // steps the started jump is still driven, held or not
  double _groundedAt = -1;      // the last step the feet touched ground
  bool _jumpedSinceGround = false;
  bool _tookOff = false;  // this step is a take-off (for its sound)
  int _stoppedSteps = 0;  // steps in a row a driven jump has not risen
  /// Steps a driven jump may stand still before it counts as held against a ceiling: a moment's stop
  /// (a landing, a lift, a corner) is no ceiling.
  static constexpr int kPinnedSteps = 6;
};
