#include "apps/scenes/playground_scene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "apps/scenes/map_runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/ui_image.h"
#include "gameplay/camera_smooth_follow2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/kit/screen_overlay.h"
#include "gameplay/meko_button_events.h"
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

const Color kInk{0.96f, 0.97f, 1, 1};
const Color kCard{0.1f, 0.12f, 0.18f, 0.94f};
const Color kAccent{0.98f, 0.55f, 0.2f, 1};
const Color kCalm{0.25f, 0.5f, 0.9f, 1};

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

Text& Label(World& world, WorldObject& parent, const std::string& text, float size, Color color) {
  RectTransform& r = CreateElement(world, "Label", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Text& t = r.Owner().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.alignment = TextAlignment::MiddleCenter;
  t.color = color;
  return t;
}

Button& MakeButton(World& world, WorldObject& parent, const std::string& name, const std::string& caption,
                   Color color, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform& r = CreateElement(world, name, parent, anchor, anchor, {0.5f, 0.5f}, size, position);
  auto& image = r.Owner().AddComponent<UiImage>();
  image.color = color;
  image.cornerRadius = size.y / 2;
  Label(world, r.Owner(), caption, size.y * 0.45f, kInk);
  return r.Owner().AddComponent<Button>();
}

void BindTouchButton(World& world, WorldObject& canvas, const char* name, const char* caption, Vec2 anchor,
                     Vec2 position, ButtonInputType type) {
  RectTransform& r = CreateElement(world, name, canvas, anchor, anchor, anchor, {132, 132}, position);
  auto& image = r.Owner().AddComponent<UiImage>();
  image.color = {1, 1, 1, 0.28f};
  image.cornerRadius = 66;
  Label(world, r.Owner(), caption, 44, {1, 1, 1, 0.9f});
  r.Owner().AddComponent<TouchButton>();
  r.Owner().AddComponent<Meko_ButtonEvents>().myButtonType = type;
}

WorldObject& BuildPauseScreen(World& world, WorldObject& canvas, PauseButton& controls) {
  RectTransform& dim =
      CreateElement(world, "PauseScreen", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  dim.Owner().AddComponent<PanelGroup>();
  dim.Owner().AddComponent<UiImage>().color = {0, 0, 0, 0.55f};
  RectTransform& card =
      CreateElement(world, "Card", dim.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {460, 380}, {0, 0});
  auto& cardImage = card.Owner().AddComponent<UiImage>();
  cardImage.color = kCard;
  cardImage.cornerRadius = 22;
  RectTransform& title =
      CreateElement(world, "Title", card.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 70}, {0, -30});
  Label(world, title.Owner(), "Paused", 44, kInk);
  Handle<PauseButton> target(&controls);
  MakeButton(world, card.Owner(), "Resume", "Resume", kAccent, {0.5f, 0.5f}, {340, 76}, {0, 10})
      .onClick.Subscribe(Event<>::Handler::Of(&controls, [target] {
        if (PauseButton* p = target.Get()) p->PauseButtonAction();
      }));
  MakeButton(world, card.Owner(), "SwitchCharacter", "Switch character", kCalm, {0.5f, 0.5f}, {340, 76},
             {0, -100})
      .onClick.Subscribe(Event<>::Handler::Of(&controls, [target] {
        if (PauseButton* p = target.Get()) {
          p->PauseButtonAction();
          p->SwitchCharacter();
        }
      }));
  dim.Owner().SetActive(false);
  return dim.Owner();
}

Handle<Text> BuildHud(World& world, PauseButton& controls) {
  WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();

  RectTransform& scoreBox =
      CreateElement(world, "ScoreLabel", canvas, {0, 1}, {0, 1}, {0, 1}, {220, 72}, {28, -24});
  auto& scoreImage = scoreBox.Owner().AddComponent<UiImage>();
  scoreImage.color = {0.1f, 0.12f, 0.18f, 0.6f};
  scoreImage.cornerRadius = 36;
  Text& score = Label(world, scoreBox.Owner(), "100", 40, kInk);

  Handle<PauseButton> target(&controls);
  MakeButton(world, canvas, "PauseButton", "II", {0.1f, 0.12f, 0.18f, 0.6f}, {1, 1}, {84, 84}, {-70, -66})
      .onClick.Subscribe(Event<>::Handler::Of(&controls, [target] {
        if (PauseButton* p = target.Get()) p->PauseButtonAction();
      }));

  BindTouchButton(world, canvas, "LeftButton", "<", {0, 0}, {36, 30}, ButtonInputType::LeftButton);
  BindTouchButton(world, canvas, "RightButton", ">", {0, 0}, {196, 30}, ButtonInputType::RightButton);
  BindTouchButton(world, canvas, "JumpButton", "^", {1, 0}, {-36, 30}, ButtonInputType::JumpButton);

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
  cam.backgroundColor = {0.11f, 0.13f, 0.2f, 1};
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
