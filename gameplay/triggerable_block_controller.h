#pragma once
// A door, platform or wall that glides between its rest pose and an open pose when the switches with its
// link key are thrown. The open pose is marked in the level by an object named "Door_<key>_Active",
// which the block hides when it starts. GameManager commands it through Activate and Deactivate.
//
// Start-up (finding the marker, registering with GameManager) waits until the level is being played:
// not in the editor's edit mode, where the marker must stay visible, and again when the level-started
// event says the whole map is in place, because a paced load can place the marker after the block, and
// the registry is emptied when loading ends.
//
// Its sound (an audio source on its object, found at start-up) plays when a command turns it the other
// way, not for a repeat of the command it follows already (two switches of one key).
//
// The glide: while a command stands, each frame restarts the motion clock, so every frame covers the
// fraction min(1, frame duration / moveTime) of the remaining offset. The block slows as it nears the
// commanded pose and keeps following it for as long as the command stands.
//
// It never traps a body: what is in its way is pushed along where there is room, and where there is
// none the block waits (moving_block_clearance.h).

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "gameplay/level_end_type.h"

class TriggerableBlockController : public engine::Behaviour {
 public:
  /// Seconds of motion per unit of distance, before start-up turns it into the duration of a whole motion.
  static constexpr float kSecondsPerUnit = 0.2f;

  engine::Vec3 ActivePosition{0, 0, 0};
  engine::Quat ActiveRotation{1, 0, 0, 0};
  engine::Vec3 PassivePosition{0, 0, 0};
  engine::Quat PassiveRotation{1, 0, 0, 0};
  /// Shown on the block's first child while commanded open / closed.
  engine::Sprite activeSprite;
  engine::Sprite passiveSprite;
  /// Only a block with this flag registers and moves.
  bool isDoor = true;
  /// The pose the last finished motion ended in (true: open).
  bool isLastPositionActivated = false;
  /// The commanded state (true: open).
  bool isActivated = false;
  bool mustAnimate = false;
  /// Direction of the running motion (true: towards the open pose).
  bool shallOpen = false;
  /// Seconds per unit of distance in the template; after start-up, seconds for the whole motion.
  float moveTime = kSecondsPerUnit;
  float currMoveTime = 0;
  /// The sound of a motion, found at start-up; none: silent.
  engine::Handle<engine::AudioSource> source;

  /// Commands the open pose; forces a new motion even while one runs.
  void Activate();
  /// Commands the rest pose; forces a new motion even while one runs.
  void Deactivate();
  /// One motion step towards the open pose.
  void DoorActive();
  /// One motion step towards the rest pose.
  void DoorPassive();

  /// True once start-up has found the open-position marker.
  bool HasOpenPose() const { return _hasOpenPose; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool MayStartUp() const;
  void StartUp();
  void FindOpenPose();
  void Register();
  void OnLevelStarted(levelEndType);
  void FollowCommand();
  void ShowSprite(const engine::Sprite& sprite);
  void StepTowards(engine::Vec3 position, engine::Quat rotation);

  bool _startUpTried = false;
  bool _hasOpenPose = false;
};
