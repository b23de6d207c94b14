#pragma once
// The play scene's level manager: creates the character, keeps the scene's checkpoints in order of x,
// moves the current checkpoint on as the character passes the next one, respawns the character at the
// current checkpoint two seconds after a death (with the points it had there), and loads other scenes
// behind a fade.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "gameplay/kit/camera_controller.h"
#include "gameplay/kit/check_point.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/kit/scene_singleton.h"

class LevelManager : public kit::SceneSingleton<LevelManager> {
 public:
  /// An axis-aligned box by its centre and full size.
  struct Box {
    engine::Vec3 center{0, 0, 0};
    engine::Vec3 size{10, 10, 10};
  };

  /// Seconds from a kill to the respawn.
  static constexpr double kRespawnSeconds = 2;
  /// The scene loaded by GotoLevel("").
  static constexpr const char* kStartScene = "StartScreen";

  /// The character created with the manager; none when empty.
  engine::TemplateRef PlayerPrefab;
  /// Seconds of the fade-in when the level starts and of the fade-out before another scene loads.
  float IntroFadeDuration = 1;
  float OutroFadeDuration = 1;
  /// The level's extent, for the kit's camera.
  Box LevelBounds;

  /// Seconds of real time since the current stretch began (start, last checkpoint or respawn).
  double RunningTime() const;

  /// Fades out and loads `levelName` (the start screen when empty): at once when the game is paused,
  /// after the fade otherwise; the game is un-paused first.
  virtual void GotoLevel(const std::string& levelName);
  virtual engine::Routine GotoLevelCo(std::string levelName);
  /// Kills the character and respawns it at the current checkpoint after kRespawnSeconds.
  virtual void KillPlayer();
  virtual engine::Routine KillPlayerCo();

  kit::PlatformerCharacter* Player() const { return _player.Get(); }
  /// The checkpoint last passed; -1 when the scene has none.
  int CurrentCheckPointIndex() const { return _currentCheckPointIndex; }
  /// The scene's checkpoints, ordered by x when started.
  const std::vector<engine::Handle<kit::CheckPoint>>& CheckPoints() const { return _checkpoints; }
  /// The points the character had at the current checkpoint.
  int SavedPoints() const { return _savedPoints; }

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CollectCheckPoints();
  void AssignRespawnListeners();
  void SpawnAtCurrentCheckPoint();
  double Now() const;

  engine::Handle<kit::PlatformerCharacter> _player;
  std::vector<engine::Handle<kit::CheckPoint>> _checkpoints;
  int _currentCheckPointIndex = -1;
  double _started = 0;
  int _savedPoints = 0;
  engine::Handle<kit::CameraController> _cameraController;
};
