#include "session/multiplayer_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/core/world_instance.h"
#include "engine/core/world_object.h"
#include "gameplay/character_type.h"
#include "gameplay/game_manager.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/peer_controller_multiplayer.h"
#include "session/level_controller.h"

namespace {

constexpr const char* kMarkerNames[] = {"LevelStart0", "LevelStart1"};

struct Pose {
  engine::Vec3 position{0, 0, 0};
  engine::Quat rotation{1, 0, 0, 0};
};

/// The pose of start marker `index` (0 Pyrok's, 1 Vodrin's). A scene without it starts the character at
/// the origin, rather than leaving the level without one.
Pose MarkerPose(engine::World& world, int index) {
  const char* name = kMarkerNames[index];
  const engine::WorldObject* marker = world.FindObjectByName(name);
  if (!marker) {
    engine::log::Warning("{} not found: the character starts at the origin", name);
    return {};
  }
  return {marker->transform().Position(), marker->transform().Rotation()};
}

/// The pose a switched character takes: where the other one stood, on the plane of play.
Pose FlatPose(const engine::WorldObject& standIn) {
  const engine::Vec3 at = standIn.transform().Position();
  return {{at.x, at.y, 0}, standIn.transform().Rotation()};
}

/// Destroys a character at the end of the frame, and takes it out of play at once: its body must not
/// shove the character made in its place during this frame's physics step.
void Retire(engine::WorldObject& character) {
  character.SetActive(false);
  character.GetWorld().Destroy(character);
}

int Other(int type) {
  return type == 0 ? 1 : 0;
}

engine::WorldObject* Instantiate(engine::World& world, const engine::TemplateRef& ref, const Pose& pose) {
  if (ref.Empty() || !world.Resources()) return nullptr;
  const engine::ObjectTemplate* t = world.Resources()->LoadTemplate(ref.path);
  return t ? &world.Instantiate(*t, pose.position, pose.rotation) : nullptr;
}

}  // namespace

MultiplayerHandler* MultiplayerHandler::instance(engine::World& world) {
  return engine::WorldInstance<MultiplayerHandler>::Remembered(world).Get();
}

void MultiplayerHandler::OnCreated() {
  engine::WorldInstance<MultiplayerHandler>::Remembered(GetWorld()) =
      engine::Handle<MultiplayerHandler>(this);
}

// The characters may outlive the orchestrator in a scene change; their reports must not call it then.
void MultiplayerHandler::OnDestroyed() {
  ListenToTicksOf(nullptr);
}

void MultiplayerHandler::ListenToTicksOf(engine::WorldObject* character) {
  if (CharacterReport* old = _tickSource.Get())
    old->OnTick.Unsubscribe(this, &MultiplayerHandler::ThisPlayer_Tick);
  _tickSource = character ? character->GetComponentInChildren<CharacterReport>() : nullptr;
  if (CharacterReport* report = _tickSource.Get())
    report->OnTick.Subscribe(this, &MultiplayerHandler::ThisPlayer_Tick);
}

void MultiplayerHandler::ThisPlayer_Tick(const CharacterTick& tick) {
  _lastPlayerTick = tick;
}

engine::WorldObject* MultiplayerHandler::CreateLocalCharacter(int type, engine::Vec3 position,
                                                              engine::Quat rotation) {
  engine::World& world = GetWorld();
  engine::WorldObject* character = Instantiate(world, PlayerPrefabs[type], {position, rotation});
  ThisPlayer = character;
  myCharacter = type;
  ListenToTicksOf(character);
  if (GameManager* manager = GameManager::Instance(world))
    manager->SetPlayer(character ? character->GetComponentInChildren<kit::PlatformerCharacter>() : nullptr);
  AttachDarknessRing(character);
  return character;
}

engine::WorldObject* MultiplayerHandler::CreateOtherCharacter(int type, engine::Vec3 position,
                                                              engine::Quat rotation) {
  engine::WorldObject* character = Instantiate(GetWorld(), PeerPrefabs[type], {position, rotation});
  PeerPlayer = character;
  PeerMpCntrl = character ? character->GetComponentInChildren<PeerControllerMultiplayer>() : nullptr;
  return character;
}

void MultiplayerHandler::ResetPlayer() {
  engine::World& world = GetWorld();
  DetachDarknessRing();
  if (engine::WorldObject* old = ThisPlayer.Get()) Retire(*old);
  const Pose starts[] = {MarkerPose(world, 0), MarkerPose(world, 1)};
  // Single-player always starts with Pyrok under control; in a match this device's character was
  // assigned before, and each character has its own marker.
  if (_isSinglePlayer) {
    SetSwitchSprite(true);
    myCharacter = 0;
    _isCurrentPyrok = true;
  }
  const int local = myCharacter == 1 ? 1 : 0;
  CreateLocalCharacter(local, starts[local].position, starts[local].rotation);
  if (engine::WorldObject* old = PeerPlayer.Get()) Retire(*old);
  const int other = Other(local);
  CreateOtherCharacter(other, starts[other].position, starts[other].rotation);
  PeerControllerMultiplayer* replica = PeerMpCntrl.Get();
  if (!replica) return;
  replica->lastDataTime = static_cast<float>(world.time().Now());
  // In a match the replica follows the peer's messages from its marker on; alone it is left un-started,
  // so physics alone moves the idle character.
  if (!_isSinglePlayer) {
    replica->_beforePos = replica->_destPos = starts[other].position;
    replica->_hasControllerStarted = true;
  }
}

void MultiplayerHandler::SwitchCharacterPressed() {
  engine::WorldObject* controlled = ThisPlayer.Get();
  engine::WorldObject* idle = PeerPlayer.Get();
  if (!controlled || !idle) return;  // nothing to exchange before both characters stand
  const bool wasPyrok = _isCurrentPyrok;
  const Pose toControlled = FlatPose(*idle);
  const Pose toIdle = FlatPose(*controlled);
  SetSwitchSprite(!wasPyrok);
  _isCurrentPyrok = !_isCurrentPyrok;
  DetachDarknessRing();
  Retire(*controlled);
  Retire(*idle);
  const int nowControlled = wasPyrok ? 1 : 0;
  CreateLocalCharacter(nowControlled, toControlled.position, toControlled.rotation);
  CreateOtherCharacter(Other(nowControlled), toIdle.position, toIdle.rotation);
}

void MultiplayerHandler::IAmDead() {
  if (!_isSinglePlayer) SendLevelMessage(LevelMessageCode::PlayerDead, 0);
  StartFailure(_isSinglePlayer ? levelEndType::localPlayerLostGame : levelEndType::multiplayerLostGame);
}

// Both deaths, the local one and the peer's, fail the level the same way.
// With a death cue the question waits for it; a second death while it plays, or while the question
// is asked, is the same failure.
void MultiplayerHandler::StartFailure(levelEndType endType) {
  if (_failurePending || waitingForRestart) return;
  PlaySound(DeadSound);
  Meko_gameEvents::Of(GetWorld()).MekoEventEndGameLevel(endType);
  const bool running = Owner().ActiveInHierarchy();
  if (running) StartRoutine(LevelFailedSoundRoutine());
  if (deathCueSeconds > 0 && running) {
    _failurePending = true;
    StartRoutine(FailAfterCueRoutine());
    return;
  }
  ShowFailure();
}

engine::Routine MultiplayerHandler::FailAfterCueRoutine() {
  co_await engine::WaitSeconds(deathCueSeconds);
  // Left for the menu meanwhile (the level's state was cleared): there is nothing to ask.
  if (!_failurePending) co_return;
  _failurePending = false;
  ShowFailure();
}

void MultiplayerHandler::ShowFailure() {
  SetLabel(FailureLabel, failureText);
  if (LevelController* levels = LevelController::Instance(GetWorld())) {
    if (_isSinglePlayer)
      levels->LevelFailed("", "");
    else
      levels->LevelFailed(OwnName(), peerName);
  }
}

engine::Routine MultiplayerHandler::LevelFailedSoundRoutine() {
  co_await engine::WaitSeconds(1);
  PlaySound(LevelFailedSound);
}

void MultiplayerHandler::PlaySound(const engine::AudioClip& clip) {
  if (clip.Empty()) return;
  engine::AudioSource* source = Owner().GetComponent<engine::AudioSource>();
  if (!source) source = &Owner().AddComponent<engine::AudioSource>();
  source->PlayOneShot(clip);
}

void MultiplayerHandler::ObjectMoved(engine::WorldObject& go, bool SendReliable) {
  PeerLink* link = Link();
  if (!link) return;
  const engine::Vec3 at = go.transform().Position();
  link->SendObjectMoved({go.Name(), {at.x, at.y, 0}}, SendReliable);
}

void MultiplayerHandler::ObjectRotated(engine::WorldObject& go, bool SendReliable) {
  PeerLink* link = Link();
  if (!link) return;
  link->SendObjectRotated({go.Name(), engine::NormalizeDegrees(go.transform().EulerAngles().z)},
                          SendReliable);
}

void MultiplayerHandler::SendActivateObjectsWithColor(const std::string& name) {
  if (PeerLink* link = Link()) link->SendAction(PeerAction::SwitchActivated, name);
}

void MultiplayerHandler::SendDeactivateObjectsWithColor(const std::string& name) {
  if (PeerLink* link = Link()) link->SendAction(PeerAction::SwitchDeactivated, name);
}

void MultiplayerHandler::SendGateOpened(const std::string& name) {
  if (PeerLink* link = Link()) link->SendAction(PeerAction::GateOpened, name);
}

void MultiplayerHandler::SendGateClosed(const std::string& name) {
  if (PeerLink* link = Link()) link->SendAction(PeerAction::GateClosed, name);
}

void MultiplayerHandler::SendCollectedDiamond(const std::string& name) {
  if (PeerLink* link = Link()) link->SendAction(PeerAction::DiamondCollected, name);
}
