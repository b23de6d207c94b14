// The editor screen as the scene builds it, driven headless through its buttons, fields and keys: the
// panel flow, the dialogs putting the placement controller in viewing first, a save refused on an invalid
// map, the size fields clamped into range, the map list and recent maps of the load dialog, and stones laid
// and deleted with the pointer at the window's frame rate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/scenes/map_editor_scene.h"
#include "editor/grid2d.h"
#include "editor/map_editor_camera2d.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/object_list.h"
#include "editor/placed_object.h"
#include "editor/prefab_group_list.h"
#include "editor/simple_object_placement_controller.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/paths.h"
#include "engine/platform/window_title.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "map/map_manager.h"
#include "tests/map/map_test_world.h"

namespace {

using Tesk::MapEditorUIManager;
using Simple = Tesk::SimpleObjectPlacementController;

// Each test gets its own world, built by the scene's own builder over a temporary data folder and
// fed by a scripted input source. Tests act by calling the screen's methods, clicking buttons by
// name or queueing input events, then run frames so that the screen takes the change in before
// they look at its panels, grid, title or files.
class EditorScreen : public ::testing::Test {
 public:
  // The order matters: the data folder is redirected before the world and the scene exist, so
  // files read or written from then on lie in the temporary folder. The screen is looked up after
  // one frame has run.
  EditorScreen() : store(maptest::ContentResources()) {
    engine::SetDataFolderOverride(data.path());
    engine::log::SetConsoleEnabled(false);
    Tesk::RegisterMapTemplateComponents();
    world = std::make_unique<engine::World>();
    world->SetResources(&store);
    auto source = std::make_unique<engine::ScriptedInput>();
    // The raw pointer is taken before the move hands the source to the input system, which owns it
    // from then on; tests use it to queue events.
    script = source.get();
    world->GetSystem<engine::InputSystem>().SetSource(std::move(source));
    confluence::BuildMapEditorScene(*world);
    Frame();
    screen = MapEditorUIManager::Instance(*world);
  }
  ~EditorScreen() override {
    // The world goes first, while the data folder still points at the temporary one, so anything
    // written as the scene is torn down stays out of the real folder.
    world.reset();
    engine::SetDataFolderOverride({});
  }

  // A frame is 0.02 s, as long as a physics step, so 20 frames make 0.4 s and 60 frames 1.2 s.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world->RunFrame(0.02);
  }
  // The event is queued for the frame about to run, since its index is the number of frames taken
  // so far. Nothing sees the key until a frame follows.
  void Key(engine::KeyCode k, bool down) {
    script->At(script->FramesTaken(), down ? engine::InputEvent::KeyDown(k) : engine::InputEvent::KeyUp(k));
  }
  // Press and release get a frame each, so the key is up again before the next tap and two taps
  // count as two presses.
  void TapKey(engine::KeyCode k) {
    Key(k, true);
    Frame();
    Key(k, false);
    Frame();
  }
  // The object must exist and carry a T, as the result is dereferenced at once; the expectation
  // prints the name that was not found.
  template <class T>
  T& Find(const std::string& name) {
    engine::WorldObject* object = world->FindObjectByName(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
  }
  // Presses the button directly, with no pointer event, so neither the button's place on screen
  // nor anything drawn over it plays a part.
  void Click(const std::string& button) {
    Find<engine::Button>(button).Click();
    Frame();
  }
  // An empty handle counts as not shown, and only the panel's own active flag is read.
  bool Shown(const engine::Handle<engine::WorldObject>& panel) const { return panel && panel->ActiveSelf(); }
  // The layout for working on a map: palette, placement options and settings button on show, with
  // the settings menu closed.
  bool DefaultLayout() const {
    return Shown(screen->objectsPanel) && Shown(screen->optionsPanelSimple) &&
           Shown(screen->settingsButton) && !Shown(screen->settingsPanel);
  }
  // The cast gives null for another kind of controller, so the simple one must be in use when this
  // is called.
  Simple& simple() {
    return *dynamic_cast<Simple*>(
        Tesk::QuillMapEditor::Instance(*world)->simpleObjectPlacementController.Get());
  }
  /// A new 20 x 12 map through the new-map dialog.
  void NewMap() {
    screen->NewMapPanel();
    screen->widthSlider->SetValue(20);
    screen->heightSlider->SetValue(12);
    Click("CreateButton");
  }
  // Callers open the dialog and run a frame first, then fill it. The map must be valid as well for
  // the save to go through.
  void FillSaveDialog(const std::string& name) {
    screen->mapNameInput->SetText(name);
    screen->mapAuthorInput->SetText("Tess");
    screen->mapDescriptionInput->SetText("Two levers");
    // A save needs a picture, and a blank 4 x 4 image is enough, so these tests need not go
    // through picture taking.
    screen->savePreviewImage->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(4, 4));
  }

  // Members are destroyed in reverse order, so the store outlives the world that points to it and
  // the folder outlives both.
  maptest::TempFolder data;
  engine::ResourceStore store;
  std::unique_ptr<engine::World> world;
  // Owned by the world's input system, so it must not be used once the world is reset.
  engine::ScriptedInput* script = nullptr;
  // Not owned; looked up once in the constructor, so it holds only while the editor scene built
  // there stays loaded.
  MapEditorUIManager* screen = nullptr;
};

TEST_F(EditorScreen, OpensOnTheSettingsMenuAndEscapeTogglesItOncePerPress) {
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(screen->settingsPanel));
  EXPECT_FALSE(Shown(screen->objectsPanel));

  // Capturing starts before the press, so the counts cover the whole hold: one toggle on the first
  // frame against three hold entries, one for each frame.
  engine::LogCapture log;
  Key(engine::KeyCode::Escape, true);
  Frame(3);  // held for three frames: logged every frame, toggled once
  EXPECT_TRUE(DefaultLayout());
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "ToggleSettingsPanelDown"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "ToggleSettingsPanelHold"), 3);
  Key(engine::KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "ToggleSettingsPanelUp"));
  TapKey(engine::KeyCode::Escape);
  EXPECT_TRUE(Shown(screen->settingsPanel));
  EXPECT_FALSE(Shown(screen->objectsPanel));
}

// The settings button is the one way in that leaves the carried stone alone. In the Escape row the
// key drops the stone, which is all this test asks of it.
TEST_F(EditorScreen, EveryDialogButTheSettingsMenuDropsTheCarriedObject) {
  struct Case {
    const char* name;
    void (*open)(EditorScreen&);
    bool dropsIt;
  };
  const Case cases[] = {
      {"groups", [](EditorScreen& t) { t.screen->PrefabGroupsPanel(); }, true},
      {"new map", [](EditorScreen& t) { t.screen->NewMapPanel(); }, true},
      {"save", [](EditorScreen& t) { t.screen->SaveMapPanel(); }, true},
      {"load", [](EditorScreen& t) { t.screen->LoadMapPanel(); }, true},
      {"Escape", [](EditorScreen& t) { t.TapKey(engine::KeyCode::Escape); }, true},
      {"settings button", [](EditorScreen& t) { t.Click("SettingsButton"); }, false},
  };
  NewMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A round starts with whatever panel the last case left open, so that is closed before a stone
    // is picked up again.
    screen->CancelSettings();
    Frame();
    screen->HandleObjectSelection("StoneBlock");
    Frame();
    ASSERT_EQ(simple().GetState(), Simple::State::placing);
    ASSERT_NE(simple().GetCurrentObject(), nullptr);
    c.open(*this);
    Frame();
    // Compared with the flag instead of just expected true, so the settings button row also proves
    // that the controller is still placing and still holds its stone.
    EXPECT_EQ(simple().GetState() == Simple::State::viewing, c.dropsIt);
    EXPECT_EQ(simple().GetCurrentObject() == nullptr, c.dropsIt);
    // The settings button row leaves a stone in hand; clearing it here keeps the outcome of a row
    // from depending on the one before it.
    simple().SetState(Simple::State::viewing);
  }
}

// One press does one thing: the first is spent on the stone and leaves the panels alone, and only
// a press with nothing carried reaches the menu.
TEST_F(EditorScreen, EscapeFirstDropsTheCarriedObjectThenOpensTheMenu) {
  NewMap();
  screen->HandleObjectSelection("StoneBlock");
  Frame();
  TapKey(engine::KeyCode::Escape);
  EXPECT_EQ(simple().GetCurrentObject(), nullptr);
  EXPECT_TRUE(DefaultLayout()) << "the map stays on show";
  TapKey(engine::KeyCode::Escape);
  EXPECT_TRUE(Shown(screen->settingsPanel));
}

TEST_F(EditorScreen, TheEditToggleStaysLitWhileAnObjectIsCarried) {
  NewMap();
  screen->HandleObjectSelection("StoneBlock");
  Frame();
  const engine::Toggle& edit = *screen->editButton;
  const engine::Toggle& view = *screen->viewButton;
  // A lit toggle is one whose normal colour has been set to its highlighted colour, so it looks
  // lit without the pointer over it. Both toggles are checked, as lighting one must put out the
  // other.
  EXPECT_EQ(edit.colors.normalColor, edit.colors.highlightedColor);
  EXPECT_NE(view.colors.normalColor, view.colors.highlightedColor);
  TapKey(engine::KeyCode::V);  // the view key
  EXPECT_EQ(view.colors.normalColor, view.colors.highlightedColor);
  EXPECT_NE(edit.colors.normalColor, edit.colors.highlightedColor);
}

TEST_F(EditorScreen, ASaveOfAnInvalidMapIsRefusedAndTheViewGlidesToTheFirstBadObject) {
  NewMap();
  // Two stones on one cell: the second one's checker refuses it.
  const Tesk::PlaceableTemplate stone = Tesk::FindPlaceableTemplate(*world, "Blocks_StoneBlock");
  for (int i = 0; i < 2; ++i)
    Tesk::SettleOnMap(Tesk::CreatePlaceable(*world, stone, {6.5f, 3.5f, -1}, engine::Quat(1, 0, 0, 0)));
  // The save is tried only after a few frames, which give the stones' checkers time to find the
  // overlap.
  Frame(3);
  screen->SaveMapPanel();
  Frame();
  FillSaveDialog("Crowded");
  Click("SaveMapButton");
  EXPECT_TRUE(screen->invalidMapLabel->Owner().ActiveSelf());
  EXPECT_FALSE(screen->saveMapButton->interactable);
  EXPECT_TRUE(Shown(screen->saveMapPanel)) << "the dialog stays open";
  // 60 frames of 0.02 s are 1.2 s, longer than the longest glide, so the camera is at rest when
  // its position is read.
  Frame(60);  // the glide takes at most a second
  const engine::Vec3 camera = world->FindObjectByName("Main Camera")->transform().Position();
  EXPECT_NEAR(camera.x, 6.5f, 0.2f);
  EXPECT_NEAR(camera.y, 3.5f, 0.2f);
  EXPECT_FALSE(std::filesystem::exists(Tesk::QuillMapEditor::MapDirectory() + "/Crowded.xml"));

  // A refused save leaves its button disabled and the label up, so the dialog has to be closed and
  // opened again before both are reset.
  screen->CancelSaveMap();
  screen->SaveMapPanel();
  Frame();
  EXPECT_TRUE(screen->saveMapButton->interactable) << "reopening the dialog allows another try";
  EXPECT_FALSE(screen->invalidMapLabel->Owner().ActiveSelf());
}

TEST_F(EditorScreen, ASaveNeedsEveryFieldAndAPictureThenWritesTheMapAndNamesIt) {
  NewMap();
  screen->SaveMapPanel();
  Frame();
  // The name ends in an ideographic space, U+3000. The file is written as Hill.xml without it,
  // while the window title keeps the name as typed.
  FillSaveDialog("Hill\u3000");
  screen->mapAuthorInput->SetText("");
  Click("SaveMapButton");
  EXPECT_TRUE(Shown(screen->saveMapPanel)) << "no author: nothing happens";
  screen->mapAuthorInput->SetText("Tess");
  Click("SaveMapButton");
  EXPECT_TRUE(DefaultLayout());
  EXPECT_TRUE(std::filesystem::exists(Tesk::QuillMapEditor::MapDirectory() + "/Hill.xml"));
  // The title is given 0.4 s to follow the save before it is read.
  Frame(20);
  EXPECT_EQ(engine::WindowTitle(*world), "Hill\u3000 - Confluence map editor");
}

TEST_F(EditorScreen, TypedSizesAreClampedAndOnlyWholeNumbersMoveTheSlider) {
  struct Case {
    const char* typed;
    float slider;
  };
  // The rows build on each other: the slider runs from 1 to 500, so 9999 gives 500 and both -7 and
  // 0 give 1. The empty text and 4.5 are no whole numbers and leave the 37 of the row before.
  const Case cases[] = {{"9999", 500}, {"-7", 1}, {"0", 1}, {"37", 37}, {"", 37}, {"4.5", 37}};
  screen->NewMapPanel();
  Frame();
  engine::TextInput& width = *screen->widthValueLabel;
  // A field without the focus shows the slider's value, which would replace the typed text before
  // it could be read.
  width.Focus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    width.SetText(c.typed);
    // Headless, focus is the field's own flag, which Focus() sets only through the drawing side.
    if (!width.IsFocused()) GTEST_SKIP() << "text fields take the focus only while drawn";
    Frame();
    EXPECT_EQ(screen->widthSlider->Value(), c.slider);
  }
}

TEST_F(EditorScreen, AnUnfocusedSizeFieldShowsTheSliderValueWithoutItsFraction) {
  screen->NewMapPanel();
  // A slider of whole numbers could not hold 41.8. The field must then show 41, cut off and not
  // rounded to 42.
  screen->widthSlider->SetWholeNumbers(false);
  screen->widthSlider->SetValue(41.8f);
  Frame();
  EXPECT_EQ(screen->widthValueLabel->GetText(), "41");
}

TEST_F(EditorScreen, TheNewMapDialogCancelsToTheSettingsMenuAndCreatesAnEmptyGridOfItsSize) {
  screen->NewMapPanel();
  Frame();
  EXPECT_EQ(screen->widthSlider->MaxValue(), 500);
  Click("CancelButton");
  EXPECT_TRUE(Shown(screen->settingsPanel));
  NewMap();
  EXPECT_TRUE(DefaultLayout());
  EXPECT_EQ(Tesk::Grid2D::Instance(*world)->GetGridSize(), engine::Vec2(20, 12));
}

// A map needs at least one cell each way: the sliders stop at 1, and a size from outside them (a slider
// opened up further) makes no map at all.
TEST_F(EditorScreen, TheNewMapDialogRefusesASideBelowOneCell) {
  struct Case {
    float width, height;
    engine::Vec2 made;
  };
  // The slider clamps the value before the dialog reads it: a height of 0 becomes 1, so 500 x 0 is
  // made as 500 x 1, and -3 x 0 as 1 x 1.
  const Case cases[] = {{500, 0, {500, 1}}, {0, 7, {1, 7}}, {-3, 0, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    screen->NewMapPanel();
    Frame();
    screen->widthSlider->SetValue(c.width);
    screen->heightSlider->SetValue(c.height);
    Click("CreateButton");
    EXPECT_EQ(Tesk::Grid2D::Instance(*world)->GetGridSize(), c.made);
  }
  // A map of known size comes first, so that a grid left alone can be told from one made anew.
  NewMap();
  screen->NewMapPanel();
  Frame();
  // With the minimum lowered, the slider lets 0 through, and the refusal has to come from the
  // dialog itself.
  screen->heightSlider->SetMinValue(0);
  screen->heightSlider->SetValue(0);
  Click("CreateButton");
  EXPECT_EQ(Tesk::Grid2D::Instance(*world)->GetGridSize(), engine::Vec2(20, 12)) << "the map stays";
  EXPECT_TRUE(Shown(screen->newMapPanel));
}

// Scrolled down in a long group, another group is shown from its top, in the palette and in the group
// list; the same group shown again keeps its place.
TEST_F(EditorScreen, ThePaletteAndTheGroupListStartFromTheTopWhenTheGroupChanges) {
  NewMap();
  Tesk::PrefabGroupList& list = *world->FindObjectsOfType<Tesk::PrefabGroupList>(true).front();
  engine::ScrollContent& groups = *engine::ScrollContent::Around(*list.content);
  Tesk::ObjectList& objects = *world->FindObjectsOfType<Tesk::ObjectList>(true).front();
  engine::ScrollContent& palette = *engine::ScrollContent::Around(*objects.content);
  // Goes through the group dialog as a designer would: turns on the option whose label is the
  // group's name, then confirms. Both the palette and the group list are affected, and the latter
  // is left scrolled to its end.
  const auto show = [&](const std::string& group) {
    screen->PrefabGroupsPanel();
    Frame();
    for (const engine::Handle<engine::Toggle>& option : list.options)
      if (option->Owner().GetComponentInChildren<engine::Text>()->GetText() == group) option->SetIsOn(true);
    groups.SetVerticalNormalizedPosition(0);  // the designer scrolled down to find it
    list.ConfirmButton();
    Frame();
  };
  show("Fluids");
  // The content's place in the view: 0 at the top; a short group's content reads 1 at any place.
  const float top = objects.content->AnchoredPosition().y;
  // 0 is the bottom and 1 the top. The check that follows guards the test: if Fluids fitted into
  // the palette, its position would read 1 at any place and the scrolling would prove nothing.
  palette.SetVerticalNormalizedPosition(0);
  ASSERT_LT(palette.VerticalNormalizedPosition(), 0.5f) << "Fluids is longer than the palette";
  // Confirms again with no other option turned on, so the same group is shown anew.
  screen->ConfirmPrefabGroup();
  Frame();
  EXPECT_LT(palette.VerticalNormalizedPosition(), 0.5f) << "the same group keeps its place";

  show("Wind");
  EXPECT_EQ(objects.content->AnchoredPosition().y, top) << "Wind from its top";
  screen->PrefabGroupsPanel();
  Frame();
  // The last confirmation left this list at 0, so a 1 shows that it went back to the top after the
  // change of group.
  EXPECT_EQ(groups.VerticalNormalizedPosition(), 1);
}

// The frame leaves uncovered exactly the pixels the picture is read from, on screens of odd size too.
TEST_F(EditorScreen, ThePreviewFrameUncoversExactlyWhatThePictureTakes) {
  for (const engine::Vec2 screenSize :
       {engine::Vec2(1280, 720), engine::Vec2(1281, 721), engine::Vec2(1100, 650)}) {
    SCOPED_TRACE(std::to_string(screenSize.x) + " x " + std::to_string(screenSize.y));
    const int w = static_cast<int>(screenSize.x), h = static_cast<int>(screenSize.y);
    // The backend sets the screen size, so it is replaced before the dialog and the frame are
    // opened.
    world->GetSystem<engine::RenderSystem>().UseBackend(std::make_unique<engine::NullBackend>(w, h));
    screen->SaveMapPanel();
    Click("PictureButton");
    // Halves are cut to whole pixels. 1280 x 720 gives a left edge of 640 - 256 = 384 and a bottom
    // edge of 360 - 256 = 104; 1281 x 721 gives the same, with the odd pixel left at the right and
    // the top.
    const engine::Rect read{static_cast<float>(w / 2 - 256), static_cast<float>(h / 2 - 256), 512, 512};
    // The inner edges are compared: the far side of the left and bottom borders, and the near side
    // of the right and top ones.
    const float left = screen->leftBorder->ScreenRect().Max().x, right = screen->rightBorder->ScreenRect().x;
    const float bottom = screen->bottomBorder->ScreenRect().Max().y, top = screen->topBorder->ScreenRect().y;
    EXPECT_EQ(left, read.x);
    EXPECT_EQ(right, read.x + read.width);
    EXPECT_EQ(bottom, read.y);
    EXPECT_EQ(top, read.y + read.height);
    // Leaves picture taking by Escape, not Space, which would take the picture, so the next size
    // starts afresh.
    TapKey(engine::KeyCode::Escape);
  }
}

// A picture belongs to the map it was taken of: a new map or another map opened starts without one.
TEST_F(EditorScreen, TheSaveDialogForgetsThePictureOfTheMapBefore) {
  std::filesystem::create_directories(Tesk::QuillMapEditor::MapDirectory());
  std::ofstream(Tesk::QuillMapEditor::MapDirectory() + "/Cave.xml")
      << maptest::MapText(maptest::Prefab("Blocks_StoneBlock"), "30", "18");
  // Takes a real picture with the Space key and checks that there is one, since the later check
  // for an empty preview means something only then.
  const auto takePicture = [&] {
    screen->SaveMapPanel();
    Click("PictureButton");
    TapKey(engine::KeyCode::Space);
    Frame();
    ASSERT_FALSE(screen->savePreviewImage->sprite.Empty());
    screen->CancelSaveMap();
  };
  const std::pair<const char*, std::function<void()>> others[] = {{"new map", [&] { NewMap(); }},
                                                                  {"open map", [&] {
                                                                     screen->ConfirmLoadMap("Cave.xml");
                                                                     Frame(5);
                                                                   }}};
  NewMap();
  for (const auto& [what, open] : others) {
    SCOPED_TRACE(what);
    takePicture();
    open();
    EXPECT_TRUE(screen->savePreviewImage->sprite.Empty());
    screen->SaveMapPanel();
    Frame();
    EXPECT_EQ(screen->savePreviewImage->color.a, 0) << "the dialog shows no picture";
    screen->CancelSaveMap();
  }
}

TEST_F(EditorScreen, ALoadedMapGetsItsGridAndIsRememberedAmongTheRecentMaps) {
  std::filesystem::create_directories(Tesk::QuillMapEditor::MapDirectory());
  // Written before the load dialog opens, as the dialog lists the maps it finds in the folder.
  std::ofstream(Tesk::QuillMapEditor::MapDirectory() + "/Cave.xml")
      << maptest::MapText(maptest::Prefab("Blocks_StoneBlock"), "30", "18");
  screen->LoadMapPanel();
  Frame(3);  // the list is made and its first map reported
  EXPECT_EQ(screen->loadMapName->GetText(), "Cave.xml");
  // No map is picked by hand: the first in the list is already chosen and reported, and confirming
  // opens it.
  Click("ConfirmButton");
  Frame(5);
  EXPECT_TRUE(DefaultLayout());
  EXPECT_EQ(Tesk::Grid2D::Instance(*world)->GetGridSize(), engine::Vec2(30, 18));
  EXPECT_EQ(engine::WindowTitle(*world), "Cave - Confluence map editor");

  screen->LoadMapPanel();
  Frame(2);
  bool offered = false;
  for (engine::Button* b : world->FindObjectsOfType<engine::Button>())
    offered = offered || b->Owner().Name() == "RecentMap";
  EXPECT_TRUE(offered) << "the recent maps offer Cave";
}

TEST_F(EditorScreen, AnEditMarksTheMapUnsavedInTheTitle) {
  NewMap();
  // Making a new map is not an edit in itself, so after 0.4 s the title still has no mark. Only
  // the stone placed below brings the bullet.
  Frame(20);
  EXPECT_EQ(engine::WindowTitle(*world), "Untitled - Confluence map editor");
  const Tesk::PlaceableTemplate stone = Tesk::FindPlaceableTemplate(*world, "Blocks_StoneBlock");
  Tesk::SettleOnMap(Tesk::CreatePlaceable(*world, stone, {0.5f, 0.5f, -1}, engine::Quat(1, 0, 0, 0)));
  Frame(20);
  EXPECT_EQ(engine::WindowTitle(*world), "Untitled \u2022 - Confluence map editor");
}

TEST_F(EditorScreen, StonesLaidInARowWithThePointerLandWhereClickedAndCanBeDeletedOneByOne) {
  // As in the window: 60 frames a second against physics steps of 0.02 s, so one frame in six runs no
  // step, and a quick hand's move and press may fall into one frame.
  struct Pace {
    const char* name;
    int pointToPress, held, releaseToNext;
  };
  // With pointToPress at 0 no frame runs between the move and the press, so both events reach the
  // editor in the same frame.
  const Pace paces[] = {
      {"move and press in one frame", 0, 4, 4},
      {"quick taps a frame after each move", 1, 2, 2},
      {"three frames to point, as a hand does", 3, 4, 4},
  };
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) world->RunFrame(1.0 / 60);
  };
  // Pointer events carry screen positions, so the map point is projected through the main camera
  // as it stands now.
  const auto point = [&](engine::Vec2 at) {
    const engine::Vec3 p = engine::Camera::Main(*world)->WorldToScreenPoint({at.x, at.y, 0});
    script->At(script->FramesTaken(), engine::InputEvent::Pointer({p.x, p.y}));
  };
  using Cell = std::pair<float, float>;
  // Sorted by x, then y, so the order of the map's children does not matter when compared with the
  // row. Stones already marked for destruction are left out, as they may still hang under the
  // root.
  const auto stones = [&] {
    std::vector<Cell> at;
    for (engine::WorldObject* o : Tesk::FindMapRoot(*world)->transform().Children())
      if (o->Name() == "Blocks_StoneBlock" && !o->IsDestroyPending())
        at.emplace_back(o->transform().Position().x, o->transform().Position().y);
    std::sort(at.begin(), at.end());
    return at;
  };
  std::vector<Cell> row;
  // Nine cells with their centres from x = -3.5 to 4.5, in ascending order as the sorted stones
  // are.
  for (int x = -4; x <= 4; ++x) row.emplace_back(static_cast<float>(x) + 0.5f, -3.5f);

  for (const Pace& pace : paces) {
    SCOPED_TRACE(pace.name);
    NewMap();
    Frame(5);
    ASSERT_TRUE(stones().empty());
    const auto clickAt = [&](Cell at) {
      point({at.first, at.second});
      run(pace.pointToPress);
      script->At(script->FramesTaken(), engine::InputEvent::MouseDown(engine::MouseButton::Left));
      run(pace.held);
      script->At(script->FramesTaken(), engine::InputEvent::MouseUp(engine::MouseButton::Left));
      run(pace.releaseToNext);
    };
    // Selected once for the whole row: the controller must go on placing after each stone laid.
    screen->HandleObjectSelection("StoneBlock");
    Frame();
    for (const Cell& cell : row) clickAt(cell);
    EXPECT_EQ(stones(), row) << "one stone in every clicked cell, and nowhere else";
    clickAt(row[4]);
    EXPECT_EQ(stones(), row) << "a click on a stone lays no second one on it";

    // The pointer on the edge two stones share is over one of them.
    for (void (MapEditorUIManager::*mode)() :
         {&MapEditorUIManager::EditMode, &MapEditorUIManager::DeleteMode}) {
      (screen->*mode)();
      Frame();
      // x = 0 is the edge between row[3], centred at -0.5, and row[4], centred at 0.5, so the box
      // may sit on either but must be centred on one.
      point({0, -3.5f});
      run(2);
      ASSERT_NE(simple().highlightObject.Get(), nullptr);
      const engine::Vec3 box = simple().highlightObject->transform().Position();
      EXPECT_THAT(Cell(box.x, box.y), testing::AnyOf(row[3], row[4])) << "the box covers neither";
    }
    // The loop above ended in delete mode, so each click now removes a stone. After click i the
    // stones from i + 1 on must remain, which also shows that no neighbour went with it.
    for (size_t i = 0; i < row.size(); ++i) {
      clickAt(row[i]);
      EXPECT_EQ(stones(), std::vector<Cell>(row.begin() + static_cast<std::ptrdiff_t>(i) + 1, row.end()));
    }
    // Leaves delete mode, so the next pace starts its new map with no tool active.
    simple().SetState(Simple::State::viewing);
  }
}

}  // namespace
