#include "gameplay/player_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/meko_game_events.h"

namespace {

float WithSignOf(float magnitude, float value) {
  return value < 0 ? -magnitude : magnitude;
}

void SetIfDeclared(engine::Animator& animator, std::string_view name, bool value) {
  if (animator.HasParameter(name)) animator.SetBool(name, value);
}

}  // namespace

void PlayerMovementController::OnEnabled() {
  if (isMultiplayerPeer) return;
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.leftButtonPressed.Subscribe(this, &PlayerMovementController::LeftInputActive);
  events.rightButtonPressed.Subscribe(this, &PlayerMovementController::RightInputActive);
  events.jumpButtonPressed.Subscribe(this, &PlayerMovementController::JumpInputActive);
  events.leftButtonStopped.Subscribe(this, &PlayerMovementController::LeftInputStop);
  events.rightButtonStopped.Subscribe(this, &PlayerMovementController::RightInputStop);
  events.jumpButtonStopped.Subscribe(this, &PlayerMovementController::JumpInputStop);
}

void PlayerMovementController::OnDisabled() {
  ForgetJumpInput();
  if (isMultiplayerPeer) return;
  Meko_gameEvents& events = Meko_gameEvents::Of(GetWorld());
  events.leftButtonPressed.Unsubscribe(this, &PlayerMovementController::LeftInputActive);
  events.rightButtonPressed.Unsubscribe(this, &PlayerMovementController::RightInputActive);
  events.jumpButtonPressed.Unsubscribe(this, &PlayerMovementController::JumpInputActive);
  events.leftButtonStopped.Unsubscribe(this, &PlayerMovementController::LeftInputStop);
  events.rightButtonStopped.Unsubscribe(this, &PlayerMovementController::RightInputStop);
  events.jumpButtonStopped.Unsubscribe(this, &PlayerMovementController::JumpInputStop);
}

void PlayerMovementController::OnStart() {
  _myAnimator = Owner().GetComponentInChildren<engine::Animator>(true);
  // The templates' animators declare "Grounded"; the lower-case one is set only where it is declared.
  if (_myAnimator && _myAnimator->HasParameter("grounded")) _myAnimator->SetBool("grounded", false);
  _myRgb2D = Owner().GetComponent<engine::Rigidbody2D>();
  _character = Owner().GetComponent<kit::PlatformerCharacter>();
  jumpSound = Owner().GetComponent<engine::AudioSource>();
  characterFlipableSpriteArr.clear();
  for (engine::SpriteRenderer* sprite : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
    characterFlipableSpriteArr.emplace_back(sprite);
}

bool PlayerMovementController::HasControl() const {
  const kit::PlatformerCharacter* character = _character.Get();
  return !character || character->HasControl();
}

bool PlayerMovementController::JumpHeld() const {
  const auto* input = GetWorld().FindSystem<engine::InputSystem>();
  return input &&
         (input->GetKey(engine::KeyCode::Space) || input->GetGamepadButton(engine::GamepadButton::South));
}

float PlayerMovementController::HorizontalAxis() const {
  const auto* input = GetWorld().FindSystem<engine::InputSystem>();
  // Unsmoothed: the smoothed axis takes a third of a second to build up and to die away, which on a
  // keyboard or pad made the character coast two cells after the key was let go, where the touch
  // buttons stop it at once.
  return input ? input->GetAxisRaw("Horizontal") : 0.0f;
}

void PlayerMovementController::OnUpdate() {
  if (isMultiplayerPeer || !HasControl()) return;
  WatchJumpInput();
}

void PlayerMovementController::WatchJumpInput() {
  const bool held = isJumping || JumpHeld();
  if (held && !_jumpInputSeen) {
    _pressKept = true;
    _pressedAt = GetWorld().time().Now();
  }
  _jumpInputSeen = held;
}

void PlayerMovementController::ForgetJumpInput() {
  _jumpInputSeen = _pressKept = _jumpedSinceGround = false;
  _leastStepsLeft = 0;
  _groundedAt = -1;
}

void PlayerMovementController::OnFixedStep() {
  engine::Rigidbody2D* body = _myRgb2D.Get();
  if (!body) return;
  velocityMagn = glm::length(body->Velocity());
  if (isMultiplayerPeer) return;
  if (!HasControl()) {
    ForgetJumpInput();
    return;
  }

  WatchJumpInput();
  const float f = UpdateJumpState(*body, transform().Position().y);
  if (_tookOff && jumpSound) jumpSound->Play();
  const float jumpFactor = std::clamp(f * kJumpForceHalf, 1.0f, kJumpForceCeiling);
  body->AddForce({0, jumpFactor * jumpInputVal * jumpForceSpeed});

  const engine::Vec3 right3 = transform().Rotation() * engine::Vec3(1, 0, 0);
  ReadHorizontalInput({right3.x, right3.y});
  ApplyRunForce(*body);
  CapVelocity(*body);
  UpdateVisuals(*body);
}

namespace {
constexpr double kSameStep = 1e-6;  // times of one step compared across sums of steps
}  // namespace

bool PlayerMovementController::WithinLedgeGrace(double now) const {
  return _groundedAt >= 0 && now - _groundedAt <= kCoyoteSeconds + kSameStep;
}

bool PlayerMovementController::HeadStopped(const engine::Rigidbody2D& body) {
  constexpr float kStillRising = 0.05f;  // m/s: a driven jump in the open rises far faster
  return body.Velocity().y < kStillRising;
}

bool PlayerMovementController::DrivesJump(engine::Rigidbody2D& body, double now) {
  if (_pressKept && now - _pressedAt > kJumpBufferSeconds + kSameStep) _pressKept = false;
  const bool offALedge = !isGrounded && !_jumpedSinceGround && WithinLedgeGrace(now);
  if (_pressKept && (isGrounded || offALedge)) {
    _pressKept = false;
    _leastStepsLeft = kLeastJumpSteps;
    // The fall so far is undone: off a ledge the jump leaves as it would have from the ledge, and on
    // landing as from a standstill (the feet sense the ground a moment before the body stops on it).
    if (body.Velocity().y < 0) body.SetVelocity({body.Velocity().x, 0});
    _tookOff = true;
    return true;
  }
  return isJumping || JumpHeld() || _leastStepsLeft > 0;
}

float PlayerMovementController::UpdateJumpState(engine::Rigidbody2D& body, float y) {
  const double now = GetWorld().time().Now();
  const bool wasRising = jumpInputVal > 0;
  _tookOff = false;
  const bool drives = DrivesJump(body, now);
  if (isGrounded) _groundedAt = now;
  if (drives) {
    _jumpedSinceGround = true;
    // A jump starts: it is driven for its least steps from here, whenever the input is let go.
    if (!wasRising && _leastStepsLeft == 0) _leastStepsLeft = kLeastJumpSteps;
  } else if (isGrounded) {
    _jumpedSinceGround = false;
  }
  if (_leastStepsLeft > 0) --_leastStepsLeft;
  // Walked off a ledge: a jump may start only within the ledge's grace; later in the fall it would be
  // a jump from mid-air, reaching five above the ledge from far below it.
  if (!isGrounded && !_jumpedSinceGround && !WithinLedgeGrace(now)) canJump = false;
  if (isGrounded) {
    canJump = true;
    additionalJumpSpeed = 1;
    // Where it last stood, so a jump taken up again in the air after walking off a ledge is measured
    // from that ledge and not from an old take-off point far above or below.
    jumpStartHeight = y;
  } else if (!canJump) {
    jumpInputVal = 0;
    additionalJumpSpeed = 1;
    return 1;
  }
  _stoppedSteps = (drives && wasRising && !isGrounded && HeadStopped(body)) ? _stoppedSteps + 1 : 0;
  if (!drives || _stoppedSteps >= kPinnedSteps) {
    if (drives) {
      // The head is held against a ceiling: the jump ends there. Driven on, it pinned the character
      // under a low ceiling and carried it at a run over pools it cannot jump.
      canJump = false;
      _stoppedSteps = 0;
      _leastStepsLeft = 0;
    }
    jumpInputVal = 0;
    additionalJumpSpeed = 1;
    return 1;
  }
  _tookOff = _tookOff || (!wasRising && isGrounded);
  // A take-off: the grounded branch above has set the take-off point to here.
  const float gained = y - jumpStartHeight;
  if (gained < maxJumpHeight) {
    jumpInputVal = jumpSpeed;
    additionalJumpSpeed = maxJumpHeight - gained + 1;
  } else {
    // The limit is reached: this step keeps its input, the next one applies no jump force.
    canJump = false;
    additionalJumpSpeed = 1;
  }
  return additionalJumpSpeed;
}

void PlayerMovementController::ReadHorizontalInput(engine::Vec2 right) {
  if (isRunLeft) {
    isHorizontalMovementActive = true;
    ProbeSlope(-right);
    runInputVal = -1;
  } else if (isRunRight) {
    isHorizontalMovementActive = true;
    ProbeSlope(right);
    runInputVal = 1;
  } else if (const float axis = HorizontalAxis(); axis != 0) {
    isHorizontalMovementActive = true;
    ProbeSlope(axis * right);
    runInputVal = axis;
  } else {
    runInputVal = 0;
    isHorizontalMovementActive = false;
    slopeAddonVec = {0, 0};
  }
}

void PlayerMovementController::ProbeSlope(engine::Vec2 direction) {
  if (direction == engine::Vec2(0, 0)) return;
  const engine::Vec3 p = transform().Position();
  // Triggers (fluids, wind, zones) are not ground: the ray passes through them.
  const engine::RaycastHit2D hit = GetWorld().GetSystem<engine::Physics2D>().Raycast(
      {p.x, p.y}, glm::normalize(direction), kSlopeProbeLength, groundLayers.value, false);
  if (!hit) {
    // Nothing ahead: the push of a slope just left carries the character over its top, until the feet
    // stand on flat ground; kept on there it lifted the character off the floor and drove it on faster
    // than the run.
    if (isGrounded && !isOnSlopeGround) slopeAddonVec = {0, 0};
    return;
  }
  // Anything else ahead (a wall, a block) ends it: kept against a wall it would lift the character up it.
  slopeAddonVec = hit.collider->Owner().CompareTag("SlopeBlock") ? engine::Vec2(-hit.normal.x, hit.normal.y)
                                                                 : engine::Vec2(0, 0);
}

void PlayerMovementController::ApplyRunForce(engine::Rigidbody2D& body) {
  currentSpeedOfCharacter = runInputVal * body.Velocity().x;
  if (currentSpeedOfCharacter >= maxRunSpeed) return;
  body.AddForce(slopeRunSpeed * slopeAddonVec);
  body.AddForce({runSpeed * runInputVal, 0});
}

void PlayerMovementController::CapVelocity(engine::Rigidbody2D& body) {
  engine::Vec2 v = body.Velocity();
  if (std::fabs(v.x) > maxRunSpeed) v.x = WithSignOf(maxRunSpeed, v.x);
  if (std::fabs(v.y) > maxJumpSpeed) v.y = WithSignOf(maxJumpSpeed, v.y);
  if (runInputVal == 0) v.x = 0;
  if (v != body.Velocity()) body.SetVelocity(v);
}

void PlayerMovementController::UpdateVisuals(const engine::Rigidbody2D& body) {
  const engine::Vec2 v = body.Velocity();
  horizontalVelocity = v.x;
  verticalVelocity = v.y;
  engine::Animator* animator = _myAnimator.Get();
  if (animator) SetIfDeclared(*animator, "Running", isHorizontalMovementActive);
  if (isHorizontalMovementActive)
    for (const auto& sprite : characterFlipableSpriteArr)
      if (engine::SpriteRenderer* s = sprite.Get()) s->flipX = horizontalVelocity < 0;
  if (!animator) return;
  SetIfDeclared(*animator, "Jumping", verticalVelocity > 0);
  SetIfDeclared(*animator, "Falling", verticalVelocity < 0);
  SetIfDeclared(*animator, "Grounded", isGrounded);
}
