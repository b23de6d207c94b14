/*
 * Glides a block between two recorded poses. Start-up can run from OnStart, the level-started
 * event or the first update that permits it, and it records the poses only once. Commands just
 * play the sound and set flags; each update compares those flags, starts a motion when they differ
 * and takes one step of it if the way is clear.
 */
#include "gameplay/triggerable_block_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game_manager.h"
#include "gameplay/link_key.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/moving_block_clearance.h"
#include "map/quill_map_editor.h"

void TriggerableBlockController::OnEnabled() {
  Meko_gameEvents::Of(GetWorld())
      .OnLevelActualStarted.Subscribe(this, &TriggerableBlockController::OnLevelStarted);
}

void TriggerableBlockController::OnDisabled() {
  Meko_gameEvents::Of(GetWorld())
      .OnLevelActualStarted.Unsubscribe(this, &TriggerableBlockController::OnLevelStarted);
}

bool TriggerableBlockController::MayStartUp() const {
  if (!isDoor) return false;
  const Tesk::QuillMapEditor* editor = Tesk::QuillMapEditor::Instance(GetWorld());
  // A world without an editor counts as being played.
  return !editor || editor->IsInPlayMode();
}

void TriggerableBlockController::OnStart() {
  if (MayStartUp()) StartUp();
}

void TriggerableBlockController::StartUp() {
  // Set even when no marker is found, so that updates do not repeat the search by name every
  // frame; the level-started event still tries again.
  _startUpTried = true;
  source = Owner().GetComponent<engine::AudioSource>();
  FindOpenPose();
  if (_hasOpenPose) Register();
}

void TriggerableBlockController::FindOpenPose() {
  // Start-up can run more than once. A second pass would scale moveTime by the distance again and
  // record a partly opened pose as the rest pose.
  if (_hasOpenPose) return;
  const std::string markerName = "Door_" + std::string(LinkKeyOf(Owner().Name())) + "_Active";
  engine::WorldObject* marker = GetWorld().FindObjectByName(markerName);
  if (!marker) return;
  ActivePosition = marker->transform().Position();
  ActiveRotation = marker->transform().Rotation();
  marker->SetActive(false);
  // Seconds per unit become seconds for the whole way: 4 units at 0.2 give 0.8 s.
  moveTime = glm::distance(transform().Position(), ActivePosition) * moveTime;
  PassivePosition = transform().Position();
  PassiveRotation = transform().Rotation();
  _hasOpenPose = true;
}

void TriggerableBlockController::Register() {
  GameManager* manager = GameManager::Instance(GetWorld());
  if (!manager) return;
  const auto entry = manager->LevelTriggerableBlocks.find(LinkKeyOf(Owner().Name()));
  // Already registered under this key, so a repeated start-up adds nothing; if the registry was
  // emptied meanwhile, the block registers again.
  if (entry != manager->LevelTriggerableBlocks.end() && entry->second.Get() == &Owner()) return;
  manager->RegisterDoorInstance(Owner());
}

void TriggerableBlockController::OnLevelStarted(levelEndType) {
  if (MayStartUp()) StartUp();
}

void TriggerableBlockController::OnUpdate() {
  if (!isDoor) return;
  if (!_startUpTried && MayStartUp()) StartUp();
  if (_hasOpenPose) FollowCommand();
}

void TriggerableBlockController::FollowCommand() {
  // Activate leaves these two flags different, so this branch is taken again each frame and resets
  // the clock before the step below.
  if (isActivated && !isLastPositionActivated) {
    mustAnimate = true;
    shallOpen = true;
    ShowSprite(activeSprite);
    currMoveTime = 0;
  } else if (isLastPositionActivated && !isActivated) {
    mustAnimate = true;
    shallOpen = false;
    ShowSprite(passiveSprite);
    currMoveTime = 0;
  }
  if (!mustAnimate) return;
  if (currMoveTime < moveTime) {
    currMoveTime += static_cast<float>(GetWorld().time().DeltaTime());
    if (shallOpen) {
      DoorActive();
    } else {
      DoorPassive();
    }
  } else {
    currMoveTime = moveTime;
    mustAnimate = false;
    isLastPositionActivated = shallOpen;
  }
}

void TriggerableBlockController::Activate() {
  // Compared before isActivated changes below; otherwise no command would count as a change and
  // the sound would never play.
  if (!isActivated && source) source->Play();
  // Set to the opposite of the command, so that FollowCommand sees a difference even if the block
  // last finished open.
  isLastPositionActivated = false;
  isActivated = true;
}

void TriggerableBlockController::Deactivate() {
  if (isActivated && source) source->Play();
  isLastPositionActivated = true;
  isActivated = false;
}

void TriggerableBlockController::DoorActive() {
  StepTowards(ActivePosition, ActiveRotation);
}

void TriggerableBlockController::DoorPassive() {
  StepTowards(PassivePosition, PassiveRotation);
}

void TriggerableBlockController::StepTowards(engine::Vec3 position, engine::Quat rotation) {
  // The fraction applies to what remains, not to the whole way: with moveTime 0.8 and a 0.02 s
  // frame, t is 0.025, so 4 units left shrink by 0.1, then by 0.0975.
  const float t = moveTime > 0 ? std::clamp(currMoveTime / moveTime, 0.0f, 1.0f) : 1.0f;
  engine::Transform& own = transform();
  const engine::Vec3 to = glm::mix(own.Position(), position, t);
  // When blocked, position and rotation both stay as they are, and a standing command tries again
  // next frame.
  if (!ClearTheWay(Owner(), engine::Vec2(to - own.Position()))) return;
  own.SetPositionAndRotation(to, glm::slerp(own.Rotation(), rotation, t));
}

void TriggerableBlockController::ShowSprite(const engine::Sprite& sprite) {
  if (transform().ChildCount() == 0) return;
  if (auto* renderer = transform().Child(0).GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(sprite);
}
