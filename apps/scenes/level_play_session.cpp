#include "apps/scenes/level_play_session.h"

#include <stdlib.h>

#include <string_view>

#include "apps/scenes/darkness_ring.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "gameplay/diamond.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/switch_character_key.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

namespace {

// Frames a load may take before the start gives up on it; the frame-locked clock makes any load one.
constexpr int kMaxLoadFrames = 1000;
// The level controller's line for every finished load: "Map loaded: False <why>" when it failed.
constexpr std::string_view kFailedLoadLine = "Map loaded: False";

std::string FailedLoadReason(const engine::LogCapture& log) {
  for (const engine::LogEntry& e : log.Entries())
    if (e.text.starts_with(kFailedLoadLine)) {
      const size_t start = e.text.find_first_not_of(' ', kFailedLoadLine.size());
      return start == std::string::npos ? std::string("the map did not load") : e.text.substr(start);
    }
  return "the map did not load";
}

engine::Vec2 Where(const engine::Handle<engine::WorldObject>& character) {
  const engine::WorldObject* object = character.Get();
  if (!object) return {0, 0};
  const engine::Vec3 at = object->transform().Position();
  return {at.x, at.y};
}

}  // namespace

LevelPlaySession::LevelPlaySession(engine::ResourceStore& store, double frameSeconds)
    : _frameSeconds(frameSeconds), _world(std::make_unique<engine::World>()) {
  // Silent: the sounds go to SDL's dummy driver rather than to the speakers (once the world's audio
  // opens, which is at the first sound).
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::RegisterAudioComponents();
  engine::World& world = *_world;
  world.SetResources(&store);
  // Real time is play time: the same run sees the same clock on a fast machine and a slow one.
  world.time().SetClock([&world] { return world.time().UnscaledTime(); });
  // The main camera is there for whatever looks for it, but switched off: nobody sees a headless frame,
  // and drawing one (placing, culling and sorting every sprite) was nine tenths of a large level's frame.
  engine::WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().SetEnabled(false);
  _objects = BuildSessionObjects(world);
  // Hidden until a dark level switches it on; unseen play does not draw it.
  _objects.handler->darknessRingTrns = &BuildDarknessRing(world);
  world.CreateObject("SwitchCharacterKey").AddComponent<SwitchCharacterKey>();
  Meko_gameEvents& events = Meko_gameEvents::Of(world);
  events.OnLevelActualStarted.Subscribe(this, &LevelPlaySession::OnLevelStarted);
  events.OnLevelActualEnded.Subscribe(this, &LevelPlaySession::OnLevelEnded);
  _objects.map.mapManager->OnMapLoaded.Subscribe(this, &LevelPlaySession::OnMapLoaded);
  world.RunFrame(_frameSeconds);
}

LevelPlaySession::~LevelPlaySession() {
  Meko_gameEvents& events = Meko_gameEvents::Of(*_world);
  events.OnLevelActualStarted.Unsubscribe(this, &LevelPlaySession::OnLevelStarted);
  events.OnLevelActualEnded.Unsubscribe(this, &LevelPlaySession::OnLevelEnded);
  _world.reset();
}

bool LevelPlaySession::ListLevel(const std::string& fileName, std::string& error) {
  MultiplayerHandler& handler = *_objects.handler;
  LevelController& levels = *_objects.levels;
  Tesk::MapManager2D& maps = *_objects.map.mapManager;
  maps.GetMaps(true);
  if (!maps.GetMap(fileName)) {
    error = maps.SkippedFiles().empty() ? "not listed as a map" : maps.SkippedFiles().front().reason;
    return false;
  }
  handler.LevelFiles = {fileName};
  handler.UserGameData = {NewLevelData(fileName)};
  handler.UpdateComplete();
  levels.AddLevelItems();
  handler.PlaySingleButtonPressed();
  if (levels.levelButtonsLst.empty() || !levels.levelButtonsLst.front()) {
    error = "the level list has no button for it";
    return false;
  }
  return true;
}

bool LevelPlaySession::PlayListedLevel(std::string& error) {
  LevelController& levels = *_objects.levels;
  if (levels.levelButtonsLst.empty() || !levels.levelButtonsLst.front()) {
    error = "no level is listed";
    return false;
  }
  _started = _mapLoaded = false;
  _end.reset();
  _diamonds.clear();
  engine::LogCapture log;
  _objects.handler->PlayLevel(levels.levelButtonsLst.front().Get());
  for (int frame = 0; !_started && frame < kMaxLoadFrames; ++frame) _world->RunFrame(_frameSeconds);
  // A level button is pressed inside a frame, whose end removes the menu's stand-in characters before any
  // physics step; a zero-length frame does that here without letting time pass.
  _world->RunFrame(0);
  if (!_mapLoaded) {
    error = FailedLoadReason(log);
    return false;
  }
  if (!_started) {
    error = "the level did not start";
    return false;
  }
  for (Diamond* diamond : _world->FindObjectsOfType<Diamond>())
    _diamonds.push_back({diamond, static_cast<int>(diamond->_myCharPickerType)});
  _framesPlayed = 0;
  return true;
}

void LevelPlaySession::SetInput(engine::InputRecording input) {
  _world->GetSystem<engine::InputSystem>().SetSource(
      std::make_unique<engine::ScriptedInput>(std::move(input)));
}

void LevelPlaySession::Frame() {
  _world->RunFrame(_frameSeconds);
  ++_framesPlayed;
}

void LevelPlaySession::OnLevelStarted(levelEndType) {
  _started = true;
}

void LevelPlaySession::OnMapLoaded(engine::WorldObject&) {
  _mapLoaded = true;
}

// Raised before the level controller re-places the characters at their starts, so the snapshot still
// shows where they were when the level ended.
void LevelPlaySession::OnLevelEnded(levelEndType type) {
  if (_end || !_started) return;
  _end = LevelEnd{type, _framesPlayed, Snapshot()};
}

LevelSnapshot LevelPlaySession::Snapshot() const {
  const MultiplayerHandler& handler = *_objects.handler;
  LevelSnapshot s;
  s.score = handler.currentScore;
  s.controlled = handler.myCharacter == 1 ? 1 : 0;
  s.characters[s.controlled] = Where(handler.ThisPlayer);
  s.characters[1 - s.controlled] = Where(handler.PeerPlayer);
  s.diamondsTotal = static_cast<int>(_diamonds.size());
  for (const TrackedDiamond& d : _diamonds) {
    // A taken diamond stays a while for its sound, then goes: either way it was taken.
    const Diamond* diamond = d.diamond.Get();
    if (!diamond || diamond->isPlaying) ++s.diamondsTaken[d.takerType == 1 ? 1 : 0];
  }
  if (engine::WorldObject* root = _objects.map.mapManager->mapRoot.Get()) {
    for (engine::Rigidbody2D* body : root->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
      const engine::Transform& t = body->Owner().transform();
      const engine::Vec3 at = t.Position();
      s.bodies.push_back({body->Owner().Name(), {at.x, at.y, t.EulerAngles().z}});
    }
  }
  return s;
}

}  // namespace confluence
