#include "apps/scenes/playground_scene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "apps/scenes/map_runtime.h"
#include "apps/scenes/touch_controls.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/pause_button.h"
#include "gameplay/switch_character_key.h"
#include "map/map.h"
#include "map/map_editor_settings.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

// Half the height of the view in cells: twelve cells top to bottom keep the characters and the elements
// large on a phone while showing enough of the level around them.
constexpr float kViewHalfHeight = 6;

// Keeps the camera on the character under control (it is re-created at every switch) and the score
// label on the level score.
class PlaygroundHud : public Behaviour {
 public:
  Handle<CameraSmoothFollow2D> follow;
  Handle<Text> score;

 protected:
  void OnLateUpdate() override {
    MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
    if (!handler) return;
    if (CameraSmoothFollow2D* f = follow.Get()) f->target = handler->ThisPlayer;
    if (Text* t = score.Get(); t && handler->currentScore != _shownScore) {
      _shownScore = handler->currentScore;
      t->text = fmt::format("{}", _shownScore);
    }
  }

 private:
  int _shownScore = 100;  // what the label was built with
};

WorldObject& BuildPauseScreen(World& world, WorldObject& canvas, PauseButton& controls) {
  WorldObject& screen = ui::Panel(world, canvas, "PauseScreen", ui::kDim);
  RectTransform& card = ui::Card(world, screen, "Card", {0.5f, 0.5f}, {460, 340});
  ui::SlideIn(screen, card);
  ui::LabelAt(world, card.Owner(), "Title", "Paused", ui::kTitleSize, {0.5f, 1}, {400, 56}, {0, -30});
  ui::OnClick(
      ui::PillButton(world, card.Owner(), "Resume", "Resume", ui::kAccent, {0.5f, 0.5f}, {340, 76}, {0, 0}),
      controls, &PauseButton::PauseButtonAction);
  ui::OnClick<PauseButton>(ui::PillButton(world, card.Owner(), "SwitchCharacter", "Switch character",
                                          ui::kCalm, {0.5f, 0.5f}, {340, 76}, {0, -96}),
                           controls, [](PauseButton& p) {
                             p.PauseButtonAction();
                             p.SwitchCharacter();
                           });
  screen.SetActive(false);
  return screen;
}

Handle<Text> BuildHud(World& world, PauseButton& controls) {
  WorldObject& canvas = ui::MakeCanvas(world, "Canvas", 0);

  RectTransform& scoreBox =
      ui::Card(world, canvas, "ScoreLabel", {0, 1}, {220, 72}, {ui::kMargin, -24}, ui::kGlass);
  scoreBox.Owner().GetComponent<UiImage>()->cornerRadius = 36;
  Text& score = ui::Label(world, scoreBox.Owner(), "100", 40);

  ui::OnClick(ui::RoundButton(world, canvas, "PauseButton", ui::Art("Pause"), ui::kGlass, {1, 1}, 84,
                              {-ui::kMargin, -24}),
              controls, &PauseButton::PauseButtonAction);
  BuildTouchControls(world, canvas);

  WorldObject& overlayObject = world.CreateObject("ScreenOverlay");
  auto& overlay = overlayObject.AddComponent<kit::ScreenOverlay>();
  overlay.pauseScreen = &BuildPauseScreen(world, canvas, controls);
  return &score;
}

// The orchestrator's part of the scene: the characters' templates and the two start markers.
void BuildSession(World& world) {
  world.CreateObject("LevelStart0");
  world.CreateObject("LevelStart1");
  WorldObject& object = world.CreateObject("MultiplayerHandler");
  auto& handler = object.AddComponent<MultiplayerHandler>();
  handler._isSinglePlayer = true;
  handler.PlayerPrefabs = {TemplateRef{"Characters/Pyrok"}, TemplateRef{"Characters/Vodrin"}};
  handler.PeerPrefabs = {TemplateRef{"Characters/PyrokPeer"}, TemplateRef{"Characters/VodrinPeer"}};
  object.AddComponent<SwitchCharacterKey>();
}

// What the game does once a level's map has loaded: play mode, a fresh switch registry, the characters
// at the map's start objects, then the level-started event that releases the physics blocks.
void StartPlaying(World& world, Tesk::MapRuntime runtime) {
  runtime.editor->SwitchToPlayMode();
  if (GameManager* game = GameManager::Instance(world)) game->ClearTriggerableObjects();
  if (MultiplayerHandler* handler = MultiplayerHandler::instance(world)) {
    handler->PlaceStartMarkers();
    handler->ResetPlayer();
  }
  Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
}

// Loads the map as the game loads a level's, with the map manager's own header reader: the map is not
// in the map directory, so it is read here instead of through the registry.
void LoadPlaygroundMap(World& world, Tesk::MapRuntime runtime) {
  const std::filesystem::path file = ContentFolder() / kPlaygroundMap;
  std::string readError;
  std::optional<std::string> text =
      ReadFile(file, Tesk::MapEditorSettings::Of(world).mapFileMaxBytes, readError);
  if (!text) {
    log::Error("The Playground map {} cannot be read: {}", file.string(), readError);
    return;
  }
  Handle<Tesk::MapManager2D> manager(runtime.mapManager);
  auto load = [&world, runtime, manager](std::shared_ptr<Tesk::Map> map) {
    runtime.mapManager->StartRoutine(runtime.mapManager->LoadMapObjects(
        std::move(map), true, [&world, runtime, manager](bool success, const std::string& message) {
          if (!manager) return;
          if (!success) {
            log::Error("The Playground map did not load: {}", message);
            return;
          }
          StartPlaying(world, runtime);
        }));
  };
  runtime.mapManager->LoadMapAttributes(std::make_shared<Tesk::Map>(std::move(*text)), "Playground", load,
                                        [](const std::string& message) { log::Error(message); });
}

}  // namespace

void BuildPlaygroundScene(World& world) {
  Tesk::RegisterMapTemplateComponents();

  WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({-20, -3, -10});
  auto& cam = camera.AddComponent<Camera>();
  cam.orthographicSize = kViewHalfHeight;
  cam.backgroundColor = ui::kNight;
  auto& follow = camera.AddComponent<CameraSmoothFollow2D>();

  world.CreateObject("GameManager").AddComponent<GameManager>();
  BuildSession(world);
  auto& controls = world.CreateObject("PauseControls").AddComponent<PauseButton>();
  Handle<Text> score = BuildHud(world, controls);
  auto& hud = world.CreateObject("PlaygroundHud").AddComponent<PlaygroundHud>();
  hud.follow = &follow;
  hud.score = score;

  LoadPlaygroundMap(world, Tesk::CreateMapRuntime(world));
}

void RegisterPlaygroundScene(SceneRegistry& registry) {
  registry.Register(kPlaygroundScene, &BuildPlaygroundScene);
}

}  // namespace confluence
