/*
 * Assembles the scene in which the map editor plays one map and hands that map, once loaded, to
 * the game's own level logic. BuildEditorPlayScene makes the session objects, camera and look
 * first, then the play scene and the screens that refer to them. In a play-test the map manager is
 * swapped for one that reads the edited copy. When the play scene reports its map loaded,
 * StartLoadedLevel sets the handler up as a single-player session with one level and starts it.
 * From then on EditorPlayScreens decides each frame whether the HUD and touch controls show, and
 * where the camera goes.
 */
#include "apps/scenes/editor_play_scene.h"

#include <string>

#include "apps/scenes/darkness_ring.h"
#include "apps/scenes/end_of_level_splashes.h"
#include "apps/scenes/game_hud.h"
#include "apps/scenes/level_camera.h"
#include "apps/scenes/loading_screen.h"
#include "apps/scenes/play_look.h"
#include "apps/scenes/scene_settings.h"
#include "apps/scenes/session_objects.h"
#include "apps/scenes/touch_in_use.h"
#include "apps/scenes/ui_style.h"
#include "editor/editor_map_hooks.h"
#include "editor/editor_scene_names.h"
#include "editor/play_scene.h"
#include "editor/play_test.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/pause_button.h"
#include "gameplay/smart_sprite_map_hook.h"
#include "gameplay/switch_character_key.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

constexpr Vec2 kPauseButtonSize{380, 70};

// A handle that resolves to nothing counts as hidden, so LevelShowing is not held up by a panel
// that does not exist.
bool Shown(const Handle<WorldObject>& panel) {
  const WorldObject* object = panel.Get();
  return object && object->ActiveSelf();
}

// A play-test plays the editor's copy: the map manager's registry holds it alone, for the first load
// and for every restart.
void PlayTheCopy(World& world, SessionObjects& session, Tesk::PlayScene& scene) {
  Tesk::PlayTestState& test = Tesk::PlayTestOf(world);
  Tesk::MapManager2D& standard = *session.map.mapManager;
  // The new manager is filled from the standard one, so this and the copy of missingPrefabGo have
  // to come before the standard one is destroyed.
  auto manager = std::make_shared<Tesk::PlayTestMapManager2D>(Tesk::ReadPlayTestMap(standard, test.fileName));
  manager->missingPrefabGo = standard.missingPrefabGo;
  Tesk::ConnectEditorToMapLoader(*manager);
  ConnectSmartSpritesToMapLoader(*manager);
  world.Destroy(standard);
  standard.Owner().Attach(manager);
  // The session and the editor still refer to the old manager here and must both be moved to the
  // new one. The local shared_ptr ends with this function; the share given to Attach keeps the new
  // manager alive.
  session.map.mapManager = manager.get();
  session.map.editor->mapManager = manager.get();
  // A name set here wins over the one in the settings when the map has loaded.
  scene.mapName = test.fileName;
  scene.onBack = [&world] { Tesk::EndPlayTest(world); };
}

// Where the game's level start goes once its map has loaded: the loaded map becomes the one level of a
// single-player list, and the orchestrator places the characters and starts the countdown, as it does
// after its own loads (restarts go through it from then on).
void StartLoadedLevel(World& world, const SessionObjects& session, const std::string& mapName) {
  MultiplayerHandler& handler = *session.handler;
  LevelController& levels = *session.levels;
  // Both lists are replaced by one entry for the same map, so they agree before UpdateComplete and
  // the single-player start work with them.
  handler.LevelFiles = {mapName};
  handler.UserGameData = {NewLevelData(mapName)};
  handler.UpdateComplete();
  handler.PlaySingleButtonPressed();
  // Looked at only after the single-player start. With no button in the list, the handler's
  // current level stays as it was.
  if (!levels.levelButtonsLst.empty())
    if (LevelButton* button = levels.levelButtonsLst.front().Get()) {
      handler.currentLevelButton = button;
      handler.currentLevel = button->levelId;
    }
  handler.currLevelNameStr = mapName;
  handler.myCharacter = 0;
  handler._isCurrentPyrok = true;
  // Cuts at the last dot, so "cave.v2.map" becomes "cave.v2". Without a dot, rfind gives npos and
  // the whole name is kept.
  const std::string title = mapName.substr(0, mapName.rfind('.'));
  for (const Handle<Text>& text : handler.titleTextArr) SetLabel(text, title);

  if (session.map.editor) session.map.editor->SwitchToPlayMode();
  levels.DoLevelStuff();
  if (session.game) session.game->ClearTriggerableObjects();
  handler.LevelLoadComplete();
  // Sent last, so that subscribers find the level list, name and character already set.
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
}

// What takes part while the map plays: the play screen over a running level, the camera on the
// character under control, and the way out when the game's own screens ask for the menu.
class EditorPlayScreens : public Behaviour {
 public:
  Handle<Tesk::PlayScene> scene;
  Handle<CameraSmoothFollow2D> follow;
  Handle<WorldObject> hud, touchControls;

  // Shared by the pause panel's button and the game's request for its menu. A play-test ends the
  // same way as with the play scene's onBack; otherwise the editor's menu scene is loaded.
  void Leave() {
    World& world = GetWorld();
    if (Tesk::PlayTestOf(world).stage == Tesk::PlayTestState::Stage::playing)
      Tesk::EndPlayTest(world);
    else
      world.LoadScene(Tesk::kMainMenu2DScene);
  }

 protected:
  void OnStart() override {
    Meko_gameEvents::Of(GetWorld()).OnOpenMainMenu.Subscribe(this, &EditorPlayScreens::MenuAsked);
  }
  // Undoes the subscription made in OnStart, so the event does not call into a destroyed object.
  void OnDestroyed() override {
    Meko_gameEvents::Of(GetWorld()).OnOpenMainMenu.Unsubscribe(this, &EditorPlayScreens::MenuAsked);
  }
  // Noted even while the level is hidden, so the choice made in OnLateUpdate rests on the latest
  // input.
  void OnUpdate() override { _touch.Note(GetWorld().GetSystem<InputSystem>()); }
  void OnLateUpdate() override {
    const GameManager* game = GameManager::Instance(GetWorld());
    const bool playing = LevelShowing();
    if (WorldObject* h = hud.Get(); h && h->ActiveSelf() != playing) h->SetActive(playing);
    // Touch controls need a level on show, a game that is not paused and touch in use. A missing
    // GameManager counts as not paused.
    const bool thumbs = playing && !(game && game->Paused()) && _touch.InUse();
    if (WorldObject* t = touchControls.Get(); t && t->ActiveSelf() != thumbs) t->SetActive(thumbs);
    FollowCharacter(playing);
  }

 private:
  void MenuAsked(levelEndType) { Leave(); }

  TouchInUse _touch;

  // True once the map is loaded, the load progress has reached 1 and none of the four covering
  // panels is up. Without a play scene or a LevelController the answer is no, which keeps the HUD
  // hidden.
  bool LevelShowing() const {
    const Tesk::PlayScene* s = scene.Get();
    const LevelController* levels = LevelController::Instance(GetWorld());
    if (!s || !s->MapLoaded() || !levels) return false;
    return !Shown(levels->LoadingScreen) && levels->LoadProgress() >= 1 && !Shown(levels->RestartSplash) &&
           !Shown(levels->ContinueSplash) && !Shown(levels->GameCompleteSplash);
  }

  void FollowCharacter(bool playing) {
    CameraSmoothFollow2D* f = follow.Get();
    const MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
    if (!f || !handler) return;
    const Tesk::PlayScene* s = scene.Get();
    // Framing and target are brought up to date first, because the jump below asks for the
    // Destination that follows from them.
    _framing.Update(*f, GetWorld(), !s || !s->MapLoaded(), GameHud::kTopBandShare);
    f->target = handler->ThisPlayer;
    const WorldObject* target = f->target.Get();
    // Behind a curtain nobody sees the camera travel: it goes straight to the character.
    if (!target || playing) return;
    f->transform().SetPosition(f->Destination());
    // Speed left over from before the jump would otherwise push the camera off the character when
    // smooth following resumes.
    f->velocity = {0, 0, 0};
  }

  LevelFraming _framing;
};

// This screen goes to the play scene as its loadingScreen; the LevelController's own loading
// screen is built separately by BuildLoadingScreen.
WorldObject& BuildSceneLoadingScreen(World& world, WorldObject& canvas) {
  WorldObject& screen = ui::Panel(world, canvas, "LoadingScreen", ui::kNight);
  ui::Backdrop(world, screen);
  ui::LabelAt(world, screen, "Loading", "Loading the map…", ui::kTitleSize, {0.5f, 0.5f}, {700, 60}, {0, 0});
  return screen;
}

WorldObject& BuildPausePanel(World& world, WorldObject& canvas, Tesk::PlayScene& scene,
                             EditorPlayScreens& screens) {
  WorldObject& panel = ui::Panel(world, canvas, "PausePanel", ui::kDim);
  RectTransform& card = ui::Card(world, panel, "Card", {0.5f, 0.5f}, {460, 330});
  ui::SlideIn(panel, card);
  ui::LabelAt(world, card.Owner(), "Title", "Paused", ui::kTitleSize, {0.5f, 1}, {400, 56}, {0, -30});
  ui::LabelAt(world, card.Owner(), "Note", "The level goes on behind this menu", ui::kCaptionSize, {0.5f, 1},
              {420, 30}, {0, -80}, ui::kSoftInk);
  ui::OnClick(ui::PillButton(world, card.Owner(), "Resume", "Resume", ui::kAccent, {0.5f, 0.5f},
                             kPauseButtonSize, {0, 0}, ui::Art("ArrowRight")),
              scene, &Tesk::PlayScene::Resume);
  ui::OnClick(ui::PillButton(world, card.Owner(), "EditorMenuButton", "Editor menu", ui::kQuiet, {0.5f, 0.5f},
                             kPauseButtonSize, {0, -90}, ui::Art("Home")),
              screens, &EditorPlayScreens::Leave);
  // Starts hidden, since it is built together with the scene and belongs on screen only after a
  // pause is asked for.
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildEditorPlayScene(World& world) {
  SessionObjects session = BuildSessionObjects(world);
  // The game's record of its levels is not this scene's to change.
  session.levels->UserGameDataFilePath.clear();
  session.handler->Owner().AddComponent<SwitchCharacterKey>();
  SettingsStore& settings = CreateSceneSettings(world);
  CameraSmoothFollow2D& follow = BuildLevelCamera(world);
  session.handler->darknessRingTrns = &BuildDarknessRing(world);
  BuildPlayLook(world, session.handler->darknessRingTrns.Get());
  auto& controls = world.CreateObject("PauseControls").AddComponent<PauseButton>();

  auto& scene = world.CreateObject("PlayScene").AddComponent<Tesk::PlayScene>();
  scene.settings = &settings;
  // The stage is read once, while the scene is built. In any other stage the standard manager
  // stays and the map's name comes from the settings.
  if (Tesk::PlayTestOf(world).stage == Tesk::PlayTestState::Stage::playing)
    PlayTheCopy(world, session, scene);
  // The callback keeps its own copy of session, because the local one ends with this function. The
  // map's name is worked out when the callback runs, not here, and both arguments are ignored.
  scene.onMapLoaded = [&world, session, &scene](bool, const std::string&) {
    const std::string name =
        scene.mapName.empty() ? scene.settings->GetString(Tesk::kMapNameKey) : scene.mapName;
    StartLoadedLevel(world, session, name);
  };

  WorldObject& canvas = ui::MakeCanvas(world, "PlayCanvas", 0);
  GameHud hud = BuildGameHud(world, canvas, *session.handler, controls);
  BuildEndOfLevelSplashes(world, canvas, *session.levels, *session.handler, controls);
  BuildLoadingScreen(world, canvas, *session.levels, *session.handler);

  // Made before the pause panel, whose "Editor menu" button is bound to this object's Leave.
  auto& screens = world.CreateObject("EditorPlayScreens").AddComponent<EditorPlayScreens>();
  screens.scene = &scene;
  screens.follow = &follow;
  screens.hud = hud.hud;
  screens.touchControls = hud.touchControls;
  scene.loadingScreen = &BuildSceneLoadingScreen(world, canvas);
  scene.pausePanel = &BuildPausePanel(world, canvas, scene, screens);
}

void RegisterEditorPlayScene(SceneRegistry& registry) {
  registry.Register(Tesk::kPlayScene2DScene, &BuildEditorPlayScene);
}

}  // namespace confluence
