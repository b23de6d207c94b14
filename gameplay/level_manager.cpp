/*
 * Runs a play scene from the making of its character to the load of the next scene. Creation fills
 * _player, start fills _checkpoints and places the character, and updates then move the current
 * index on as the character gets further right. Passing a checkpoint renews the index and
 * _savedPoints together, and a death goes back to both. Deaths and level changes run as routines,
 * so their waits do not hold up the frame.
 */
#include "gameplay/level_manager.h"

#include <algorithm>

#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "gameplay/game_manager.h"
#include "gameplay/kit/respawn_listener.h"
#include "gameplay/kit/scene_loader.h"
#include "gameplay/kit/screen_overlay.h"

namespace {

float XOf(const engine::Component& c) {
  return c.transform().Position().x;
}

}  // namespace

// Either early return leaves _player empty, which the other methods test for, so the level still
// starts and can load other scenes.
void LevelManager::OnCreated() {
  SceneSingleton::OnCreated();
  if (PlayerPrefab.Empty()) return;
  engine::World& world = GetWorld();
  const engine::ObjectTemplate* t =
      world.Resources() ? world.Resources()->LoadTemplate(PlayerPrefab.path) : nullptr;
  if (!t) return;
  engine::WorldObject& character = world.Instantiate(*t, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
  _player = character.GetComponentInChildren<kit::PlatformerCharacter>();
  if (GameManager* manager = GameManager::Instance(world)) manager->SetPlayer(_player.Get());
}

void LevelManager::OnStart() {
  engine::World& world = GetWorld();
  const GameManager* manager = GameManager::Instance(world);
  // A death before the second checkpoint gives back the points read here.
  _savedPoints = manager ? manager->Points() : 0;
  // Must come before the listeners are assigned and the character is spawned, as both read
  // _checkpoints.
  CollectCheckPoints();
  _started = Now();
  _cameraController = world.FindObjectOfType<kit::CameraController>();
  AssignRespawnListeners();
  if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(world)) {
    overlay->SetLevelName(world.ActiveSceneName());
    overlay->FadeIn(IntroFadeDuration);
  }
  SpawnAtCurrentCheckPoint();
}

void LevelManager::CollectCheckPoints() {
  std::vector<kit::CheckPoint*> found = GetWorld().FindObjectsOfType<kit::CheckPoint>();
  std::stable_sort(found.begin(), found.end(),
                   [](const kit::CheckPoint* a, const kit::CheckPoint* b) { return XOf(*a) < XOf(*b); });
  _checkpoints.assign(found.begin(), found.end());
  _currentCheckPointIndex = _checkpoints.empty() ? -1 : 0;
}

// Each listener belongs to the last checkpoint at or to the left of it, the one whose respawn puts the
// character back before it.
void LevelManager::AssignRespawnListeners() {
  for (kit::RespawnListener* listener : GetWorld().FindObjectsOfType<kit::RespawnListener>()) {
    kit::CheckPoint* owner = nullptr;
    // The list ascends in x, so the last match is the nearest. With checkpoints at 0, 10 and 20, a
    // listener at 15 goes to the one at 10; a listener at -5 matches none and stays unassigned.
    for (const auto& handle : _checkpoints)
      if (kit::CheckPoint* checkpoint = handle.Get(); checkpoint && XOf(*checkpoint) <= XOf(*listener))
        owner = checkpoint;
    if (owner) owner->AssignObjectToCheckPoint(*listener);
  }
}

void LevelManager::OnUpdate() {
  const kit::PlatformerCharacter* player = _player.Get();
  const std::size_t next = static_cast<std::size_t>(_currentCheckPointIndex + 1);
  if (!player || _currentCheckPointIndex < 0 || next >= _checkpoints.size()) return;
  kit::CheckPoint* upcoming = _checkpoints[next].Get();
  // Standing exactly at the checkpoint's x does not count yet. One checkpoint is taken per update,
  // so a character that jumps past two needs two updates.
  if (!upcoming || XOf(*player) <= XOf(*upcoming)) return;
  if (kit::CheckPoint* current = _checkpoints[static_cast<std::size_t>(_currentCheckPointIndex)].Get())
    current->PlayerLeftCheckPoint();
  ++_currentCheckPointIndex;
  upcoming->PlayerHitCheckPoint();
  const GameManager* manager = GameManager::Instance(GetWorld());
  _savedPoints = manager ? manager->Points() : 0;
  _started = Now();
}

double LevelManager::RunningTime() const {
  return Now() - _started;
}

double LevelManager::Now() const {
  return GetWorld().time().RealtimeSinceStartup();
}

void LevelManager::GotoLevel(const std::string& levelName) {
  if (kit::ScreenOverlay* overlay = kit::ScreenOverlay::Instance(GetWorld()))
    overlay->FadeOut(OutroFadeDuration);
  StartRoutine(GotoLevelCo(levelName));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle across the wait.
engine::Routine LevelManager::GotoLevelCo(std::string levelName) {
  if (kit::PlatformerCharacter* player = _player.Get()) player->SetEnabled(false);
  // A paused game does not wait: scaled time would never pass.
  if (GetWorld().time().TimeScale() > 0) co_await engine::WaitSeconds(OutroFadeDuration);
  engine::World& world = GetWorld();
  if (GameManager* manager = GameManager::Instance(world)) manager->UnPause();
  kit::SceneLoader::LoadScene(world, levelName.empty() ? std::string(kStartScene) : std::move(levelName));
}

void LevelManager::KillPlayer() {
  StartRoutine(KillPlayerCo());
}

engine::Routine LevelManager::KillPlayerCo() {
  if (kit::PlatformerCharacter* player = _player.Get()) player->Kill();
  if (kit::CameraController* camera = _cameraController.Get()) camera->StopFollowing();
  co_await engine::WaitSeconds(kRespawnSeconds);
  // The handle is read again because the camera may have been destroyed during the wait.
  if (kit::CameraController* camera = _cameraController.Get()) camera->StartFollowing();
  SpawnAtCurrentCheckPoint();
  _started = Now();
  // Points gained since the checkpoint are lost: with 30 saved and 50 at death, the count returns
  // to 30.
  if (GameManager* manager = GameManager::Instance(GetWorld())) manager->SetPoints(_savedPoints);
}

void LevelManager::SpawnAtCurrentCheckPoint() {
  // Only -1 needs a test here, since the index otherwise stays below the size of _checkpoints.
  if (_currentCheckPointIndex < 0) return;
  kit::PlatformerCharacter* player = _player.Get();
  kit::CheckPoint* checkpoint = _checkpoints[static_cast<std::size_t>(_currentCheckPointIndex)].Get();
  if (player && checkpoint) checkpoint->SpawnPlayer(*player);
}
