/*
 * Assembles the map editor's menu scene: a first page and a map picker on one canvas, both driven
 * by a single MainMenu2D component. The builders bind each button to a method of that component
 * and hand it the texts and image it is to fill, so it has to exist before the pages do. The pages
 * are stored in it afterwards. Small behaviours beside it handle the back key and the hint for an
 * empty map list.
 */
#include "apps/scenes/editor_menu_scene.h"

#include "apps/scenes/game_scene.h"
#include "apps/scenes/map_runtime.h"
#include "apps/scenes/scene_settings.h"
#include "apps/scenes/ui_style.h"
#include "editor/editor_scene_names.h"
#include "editor/main_menu2d.h"
#include "editor/play_test.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_navigation.h"

namespace confluence {

using namespace engine;

namespace {

constexpr Vec2 kMenuButtonSize{420, 84};
// Centre to centre: with buttons 84 high this leaves a gap of 20 between rows.
constexpr float kMenuRowStep = 104;

// The back key leaves the picker for the first page.
class EditorMenuBackKey : public Behaviour {
 public:
  Handle<Tesk::MainMenu2D> menu;

 protected:
  void OnUpdate() override {
    Tesk::MainMenu2D* m = menu.Get();
    const InputSystem& input = GetWorld().GetSystem<InputSystem>();
    if (!m || !(input.GetKeyDown(KeyCode::Escape) || input.GetGamepadButtonDown(GamepadButton::East))) return;
    // Acts just while the picker is open; on the first page the key does nothing here. It goes
    // through the same method as the picker's "Back" button, so both ways out behave alike.
    if (WorldObject* picker = m->mapSelectionMenu.Get(); picker && picker->ActiveSelf())
      m->CancelMapSelector();
  }
};

void BuildCamera(World& world) {
  WorldObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<Camera>().backgroundColor = ui::kNight;
}

// Builds the page that shows first and returns it for the caller to store in menu.mainMenu. Its
// buttons stack downwards from the centre, at y = 10, -94 and -198.
WorldObject& BuildFirstPage(World& world, WorldObject& canvas, Tesk::MainMenu2D& menu) {
  WorldObject& page = ui::Panel(world, canvas, "MainMenu", {0, 0, 0, 0});
  ui::Backdrop(world, page);
  ui::TitleArt(world, page);
  ui::LabelAt(world, page, "Heading", "Map editor", ui::kHeadingSize, {0.5f, 0.5f}, {600, 60}, {0, 110});

  float y = 10;
  ui::OnClick(ui::PillButton(world, page, "MapEditorButton", "Edit maps", ui::kAccent, {0.5f, 0.5f},
                             kMenuButtonSize, {0, y}, ui::Art("Editor")),
              menu, &Tesk::MainMenu2D::MapEditor);
  y -= kMenuRowStep;
  ui::OnClick(ui::PillButton(world, page, "MapSelectorButton", "Play a map", ui::kCalm, {0.5f, 0.5f},
                             kMenuButtonSize, {0, y}, ui::Art("ArrowRight")),
              menu, &Tesk::MainMenu2D::MapSelector);
  y -= kMenuRowStep;
  Button& back = ui::PillButton(world, page, "BackToGameButton", "Back to the game", ui::kQuiet, {0.5f, 0.5f},
                                kMenuButtonSize, {0, y}, ui::Art("Home"));
  // Leaving for the game is not bound to a menu method, so a small function is given instead; it
  // captures nothing and reaches the world through the menu it is passed.
  ui::OnClick<Tesk::MainMenu2D>(back, menu, [](Tesk::MainMenu2D& m) { m.GetWorld().LoadScene(kGameScene); });
  return page;
}

// The picker's line for an empty map directory, shown while there is no map to offer.
class NoMapsHint : public Behaviour {
 public:
  Handle<Tesk::MainMenu2D> menu;
  Handle<WorldObject> hint;

 protected:
  // Compares the hint's state with the map list each frame, so it follows the list whenever that
  // changes, and switches the object only when the two differ.
  void OnLateUpdate() override {
    const Tesk::MainMenu2D* m = menu.Get();
    WorldObject* h = hint.Get();
    if (m && h && h->ActiveSelf() != m->maps.empty()) h->SetActive(m->maps.empty());
  }
};

// Builds the picker and fills the menu's mapText, descriptionText, authorText and previewImage on
// the way. The caller stores the returned page in menu.mapSelectionMenu, which is also what the
// back key looks at.
WorldObject& BuildPicker(World& world, WorldObject& canvas, Tesk::MainMenu2D& menu) {
  WorldObject& page = ui::Panel(world, canvas, "MapSelectionMenu", {0, 0, 0, 0});
  ui::Backdrop(world, page);
  RectTransform& card = ui::Card(world, page, "Card", {0.5f, 0.5f}, {720, 470});
  ui::SlideIn(page, card);
  // What follows is parented to the card, not the page, so that it moves along as the card slides
  // in.
  WorldObject& c = card.Owner();
  ui::LabelAt(world, c, "Title", "Play a map", ui::kTitleSize, {0.5f, 1}, {600, 56}, {0, -34});

  RectTransform& tile = ui::Card(world, c, "MapTile", {0.5f, 0.5f}, {460, 96}, {0, 60}, ui::kCardRaised);
  menu.mapText = &ui::Label(world, tile.Owner(), "", ui::kTitleSize);
  // The arrows flank the tile: it reaches 230 to either side of the centre and the 80 wide buttons
  // begin at 260, leaving 30 between.
  ui::OnClick(ui::RoundButton(world, c, "PreviousMapButton", ui::Art("ArrowLeft"), ui::kQuiet, {0.5f, 0.5f},
                              80, {-300, 60}),
              menu, &Tesk::MainMenu2D::PreviousMap);
  ui::OnClick(ui::RoundButton(world, c, "NextMapButton", ui::Art("ArrowRight"), ui::kQuiet, {0.5f, 0.5f}, 80,
                              {300, 60}),
              menu, &Tesk::MainMenu2D::NextMap);

  // Present for maps that carry them; the map file has neither yet.
  menu.descriptionText = &ui::LabelAt(world, c, "DescriptionText", "", ui::kBodySize, {0.5f, 0.5f}, {600, 36},
                                      {0, -16}, ui::kSoftInk);
  menu.authorText = &ui::LabelAt(world, c, "AuthorText", "", ui::kCaptionSize, {0.5f, 0.5f}, {600, 30},
                                 {0, -50}, ui::kSoftInk);
  UiImage& preview = ui::Icon(world, c, "PreviewImage", {}, {0.5f, 0.5f}, {1, 1});
  // Hidden from the start, but still handed to the menu so that its previewImage refers to a real
  // image.
  preview.Owner().SetActive(false);
  menu.previewImage = &preview;
  // Takes the same place as the description text, which starts out empty.
  Text& hint = ui::LabelAt(world, c, "NoMapsText", "No maps saved yet: make one in the editor.",
                           ui::kBodySize, {0.5f, 0.5f}, {600, 36}, {0, -16}, ui::kSoftInk);
  // The watcher sits on an object of its own rather than on the hint, so hiding the hint does not
  // switch off the behaviour that has to show it again.
  auto& hints = world.CreateObject("NoMapsHint").AddComponent<NoMapsHint>();
  hints.menu = &menu;
  hints.hint = &hint.Owner();

  // Both buttons hang from the card's lower edge. At 280 wide and 150 either side of the middle,
  // they stand 20 apart.
  ui::OnClick(ui::PillButton(world, c, "PlayMapButton", "Play", ui::kAccent, {0.5f, 0},
                             {280, ui::kButtonHeight}, {150, 40}, ui::Art("ArrowRight")),
              menu, &Tesk::MainMenu2D::PlayMap);
  ui::OnClick(ui::PillButton(world, c, "CancelButton", "Back", ui::kQuiet, {0.5f, 0},
                             {280, ui::kButtonHeight}, {-150, 40}, ui::Art("ArrowLeft")),
              menu, &Tesk::MainMenu2D::CancelMapSelector);
  // The scene opens on the first page, so the picker is switched off once it is complete.
  page.SetActive(false);
  return page;
}

}  // namespace

void BuildEditorMenuScene(World& world) {
  // Whatever play-test was under way ended when its play scene was left for the menu.
  Tesk::PlayTestOf(world) = {};
  Tesk::RegisterMapTemplateComponents();
  Tesk::CreateMapRuntime(world);
  SettingsStore& settings = CreateSceneSettings(world);
  BuildCamera(world);

  // Created ahead of the canvas because both page builders take it by reference and bind their
  // buttons to it.
  auto& menu = world.CreateObject("MainMenu2D").AddComponent<Tesk::MainMenu2D>();
  menu.settings = &settings;
  WorldObject& canvas = ui::MakeCanvas(world, "EditorMenuCanvas", 0);
  menu.mainMenu = &BuildFirstPage(world, canvas, menu);
  menu.mapSelectionMenu = &BuildPicker(world, canvas, menu);
  world.CreateObject("EditorMenuBackKey").AddComponent<EditorMenuBackKey>().menu = &menu;
  // Reached from the game's menus by keys or gamepad, it goes on by them too.
  world.CreateObject("MenuNavigation").AddComponent<UiNavigation>();
}

void RegisterEditorMenuScene(SceneRegistry& registry) {
  // Hands over the builder without calling it, so registering creates nothing in any world.
  registry.Register(Tesk::kMainMenu2DScene, &BuildEditorMenuScene);
}

}  // namespace confluence
