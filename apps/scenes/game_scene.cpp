/*
 * Assembles the whole main scene in one pass, with the orchestrator and the level controller as
 * the hub that the screens are wired into. The order matters in two ways: later steps use
 * references returned by earlier ones, and the canvas children are drawn in the order they are
 * built. GameScreens is filled in last, because it collects handles to the overlay, camera,
 * updater, popup and rate prompt made before it. Registering the scene hands over the build
 * function without running it.
 */
#include "apps/scenes/game_scene.h"

#include "apps/scenes/darkness_ring.h"
#include "apps/scenes/end_of_level_splashes.h"
#include "apps/scenes/game_hud.h"
#include "apps/scenes/game_screens.h"
#include "apps/scenes/level_camera.h"
#include "apps/scenes/level_list_screen.h"
#include "apps/scenes/loading_screen.h"
#include "apps/scenes/main_menu.h"
#include "apps/scenes/play_look.h"
#include "apps/scenes/rate_prompt.h"
#include "apps/scenes/scene_settings.h"
#include "apps/scenes/session_objects.h"
#include "apps/scenes/ui_style.h"
#include "apps/scenes/update_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_navigation.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/pause_button.h"
#include "gameplay/switch_character_key.h"
#include "session/game_updater.h"
#include "session/multiplayer_handler.h"
#include "shell/global_popup.h"
#include "shell/global_popup_builder.h"
#include "shell/quit_on_escape_or_back.h"
#include "shell/rate_us_popup_manager.h"
#include "shell/store_page.h"

namespace confluence {

using namespace engine;

namespace {

// The clip, group and loop flag are set before Play, so playback starts with all of them in place.
void BuildMusic(World& world) {
  auto& music = world.CreateObject("Music").AddComponent<AudioSource>();
  music.clip = AudioClip(kGameMusic);
  music.group = kMusicGroup;
  music.loop = true;
  music.Play();
}

void WireStorePage(MultiplayerHandler& handler, SettingsStore& settings) {
  // The callback holds a reference to the settings, so the store has to outlive it. When the page
  // does not open, a warning is logged and nothing else happens.
  handler.openStorePage = [&settings] {
    if (OpenStorePage(settings) != OpenUrlResult::Opened)
      log::Warning("The store page {} could not be opened", StorePageUrl(settings));
  };
}

}  // namespace

void BuildGameScene(World& world) {
  // Comes first, since nearly every later step needs the handler or the level controller from it.
  SessionObjects session = BuildSessionObjects(world);
  MultiplayerHandler& handler = *session.handler;
  LevelController& levels = *session.levels;
  handler.Owner().AddComponent<SwitchCharacterKey>();
  SettingsStore& settings = CreateSceneSettings(world);
  WireStorePage(handler, settings);

  CameraSmoothFollow2D& follow = BuildLevelCamera(world);
  handler.darknessRingTrns = &BuildDarknessRing(world);
  BuildPlayLook(world, handler.darknessRingTrns.Get());
  BuildMusic(world);
  // A single PauseButton serves the buttons of the overlay, the pause screen and the splashes. It
  // has an object of its own outside the canvas, so hiding a panel does not switch it off.
  auto& controls = world.CreateObject("PauseControls").AddComponent<PauseButton>();

  // One canvas; its children draw in this order, back to front.
  WorldObject& canvas = ui::MakeCanvas(world, "GameCanvas", 0);
  GameHud hud = BuildGameHud(world, canvas, handler, controls);
  BuildEndOfLevelSplashes(world, canvas, levels, handler, controls);
  BuildMainMenu(world, canvas, handler, settings);
  BuildLevelListScreen(world, canvas, levels, handler);
  BuildLoadingScreen(world, canvas, levels, handler);
  RateUsPopupManager& rate = BuildRatePrompt(world, canvas, settings);
  GameUpdater& updater = BuildUpdateScreen(world, canvas);
  updater.settings = &settings;
  // The orchestrator gets the updater's object, so it can show or hide the screen without knowing
  // the component.
  handler.UpdateScreen = &updater.Owner();
  GlobalPopup& popup = BuildGlobalPopup(world);

  WorldObject& quit = world.CreateObject("QuitOnEscapeOrBack");
  quit.AddComponent<QuitOnEscapeOrBack>();
  // Starts inactive so that Escape cannot quit before the main menu is in front. GameScreens
  // activates it for that case.
  quit.SetActive(false);

  WorldObject& screensObject = world.CreateObject("GameScreens");
  auto& screens = screensObject.AddComponent<GameScreens>();
  screens.navigation = &screensObject.AddComponent<UiNavigation>();
  screens.follow = &follow;
  // Passed on as a plain number for the camera framing, which keeps the level out from under the
  // chips: 100 / 720 is about 0.139 of the height.
  screens.hudTopShare = GameHud::kTopBandShare;
  screens.hud = hud.hud;
  screens.touchControls = hud.touchControls;
  screens.controls = &controls;
  screens.updater = &updater;
  screens.popup = popup.normalPopupMngr;
  screens.ratePrompt = &rate;
  screens.quit = &quit;
  // The two reports stay separate because the player is told different things: in one case the old
  // file was set aside, in the other it was left in place and nothing is saved.
  updater.OnProgressLost.Subscribe(&screens, &GameScreens::ProgressLost);
  updater.OnProgressUnreadable.Subscribe(&screens, &GameScreens::ProgressUnreadable);
}

void RegisterGameScene(SceneRegistry& registry) {
  registry.Register(kGameScene, &BuildGameScene);
}

}  // namespace confluence
