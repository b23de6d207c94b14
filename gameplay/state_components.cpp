/*
 * Registers the components for game state, levels, cameras and the pause and switch controls in
 * the global component registry. Each type is entered under a name string, and chained Field calls
 * tie further strings to the members that can be set by name. Members without a Field call are not
 * exposed by this registration and keep their defaults or whatever code assigns to them.
 */
#include "engine/core/component_registry.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/kit/camera_controller.h"
#include "gameplay/kit/check_point.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/level_manager.h"
#include "gameplay/meko_button_events.h"
#include "gameplay/meko_camera_zoom_controller.h"
#include "gameplay/pause_button.h"
#include "gameplay/switch_character_key.h"
#include "session/multiplayer_handler.h"

void RegisterStateComponents() {
  auto& r = engine::ComponentRegistry::Global();
  r.Register<GameManager>("GameManager")
      .Field("TargetFrameRate", &GameManager::TargetFrameRate)
      .Field("CanMove", &GameManager::CanMove);
  // The character templates are the scene's to set (PlayerPrefabs, PeerPrefabs).
  r.Register<MultiplayerHandler>("MultiplayerHandler")
      .Field("DeadSound", &MultiplayerHandler::DeadSound)
      .Field("LevelFailedSound", &MultiplayerHandler::LevelFailedSound);
  // The member pointer gives the registry the field's type and place, so a changed member type
  // also changes what the registration accepts under that name.
  r.Register<Meko_ButtonEvents>("Meko_ButtonEvents").Field("myButtonType", &Meko_ButtonEvents::myButtonType);
  r.Register<LevelManager>("LevelManager")
      .Field("PlayerPrefab", &LevelManager::PlayerPrefab)
      .Field("IntroFadeDuration", &LevelManager::IntroFadeDuration)
      .Field("OutroFadeDuration", &LevelManager::OutroFadeDuration);
  r.Register<PauseButton>("PauseButton");
  r.Register<CameraSmoothFollow2D>("CameraSmoothFollow2D").Field("dampTime", &CameraSmoothFollow2D::dampTime);
  r.Register<Meko_cameraZoomController>("Meko_cameraZoomController");
  r.Register<SwitchCharacterKey>("SwitchCharacterKey");
  // The kit types are registered without their namespace, so these names share one set with the
  // other components and must not collide with them.
  r.Register<kit::ScreenOverlay>("ScreenOverlay");
  r.Register<kit::CheckPoint>("CheckPoint");
  r.Register<kit::CameraController>("CameraController")
      .Field("FollowsPlayer", &kit::CameraController::FollowsPlayer);
}
