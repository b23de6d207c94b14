/*
 * Drives the simple placement controller through pointer clicks and key taps, and checks what
 * reaches the map, what is still carried and which state follows. An object on the map is a child
 * of root(); the carried one stays outside it until an allowed click puts a copy down. Most cases
 * run the same path: the state is set, a template is created by name, clicks and frames are fed
 * in, and then root() and the controller are read. Tests that loop over several cases share one
 * world, so what was placed is destroyed before the next case needs the cell.
 */
#include <gtest/gtest.h>

#include "editor/edit_history.h"
#include "editor/highlight_object.h"
#include "editor/object_duplication.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/render/box_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "map/map_file_format.h"
#include "map/map_manager2d.h"
#include "map/placed_map_name.h"
#include "map/prefab_manager.h"
#include "tests/editor/editor_test_world.h"

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;
using State = Tesk::SimpleObjectPlacementController::State;

namespace {

// A 1 x 1 template, so it lands on cell centres: a click at (0.3, 0.2) puts it at (0.5, 0.5).
constexpr const char* kStone = "Blocks_StoneBlock";

// Starts each test with an editor in the Simple method and a controller that has already lived
// through one frame, with nothing chosen yet.
class SimplePlacementTest : public EditorWorld {
 protected:
  SimplePlacementTest() {
    controller = &world.CreateObject("Placement").AddComponent<Tesk::SimpleObjectPlacementController2D>();
    // The editor has to hold the controller before the method is set, because switching methods
    // acts on that controller: going to Advanced disables it.
    editor().simpleObjectPlacementController = controller;
    editor().SetPlacementMethod(Tesk::QuillMapEditor::PlacementMethod::Simple);
    Frame();
  }

  /// What the editor screen does when a palette entry is chosen.
  void Choose(const std::string& name) {
    // The state goes first because CreateObject can change it: for an unknown name the controller
    // falls back to viewing, and setting placing afterwards would hide that.
    controller->SetState(State::placing);
    controller->CreateObject(name);
  }
  // Chooses once and clicks many times, which works because each accepted click leaves a fresh
  // stone carried. Going to viewing and running a frame drops the last one, so the test starts
  // with nothing in hand. A refused cell is not reported here; callers list free cells inside the
  // grid.
  void PlaceStones(std::initializer_list<Vec2> cells) {
    Choose(kStone);
    for (Vec2 cell : cells) ClickAt(cell);
    controller->SetState(State::viewing);
    Frame();
  }
  // Null when nothing is carried. An accepted click replaces the object or ends the carrying, so a
  // pointer taken before a click may no longer be the carried one.
  engine::WorldObject* Carried() { return controller->GetCurrentObject(); }
  // The box is moved to hidePosition when it marks nothing, not destroyed, so tests for "no
  // highlight" compare its position instead of looking for null.
  engine::WorldObject* Box() { return controller->highlightObject.Get(); }

  Tesk::SimpleObjectPlacementController2D* controller = nullptr;
};

TEST_F(SimplePlacementTest, EveryAllowedClickStampsACopyAndCarriesAFreshOne) {
  Choose(kStone);
  ClickAt({0.3f, 0.2f});
  engine::WorldObject* first = PlacedAt({0.5f, 0.5f});
  ASSERT_TRUE(first) << "snapped to the cell centre";
  EXPECT_EQ(first->Name(), kStone);
  EXPECT_EQ(first->Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Obstruction"));
  EXPECT_TRUE(first->GetComponent<Tesk::PlacementObstruction2D>()->deselected);
  ASSERT_TRUE(Carried());
  EXPECT_NE(Carried(), first);
  EXPECT_EQ(Carried()->Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Editing"));
  EXPECT_FALSE(Carried()->transform().IsChildOf(root())) << "carried objects are not part of the map";

  // Turns only the copy in hand. The click then stamps it at 90 degrees, and the copy that follows
  // is back at 0.
  TapKey(KeyCode::RightArrow);
  ClickAt({2.2f, 0.2f});
  ASSERT_TRUE(PlacedAt({2.5f, 0.5f}));
  EXPECT_NEAR(ZDegrees(*PlacedAt({2.5f, 0.5f})), 90, 1e-3);
  EXPECT_NEAR(ZDegrees(*Carried()), 0, 1e-3) << "each new copy starts unrotated";
  EXPECT_EQ(CountPlaced(kStone), 2);
  EXPECT_EQ(controller->GetState(), State::placing);
}

// Wherever the pointer is inside a cell, a 1 x 1 object lands in that cell; an object with an even side
// lands on the grid line nearest the pointer along that side (a gate is 1 x 2, turned 2 x 1).
TEST_F(SimplePlacementTest, TheCarriedObjectLandsUnderThePointer) {
  struct Case {
    const char* name;
    int rightTurns;
    Vec2 pointer;
    Vec2 landed;
  };
  // A gate's odd side goes to a cell centre and its even side to a whole number: (2.9, 1.3) gives
  // x 2.5 and y 1, while y 1.6 rounds up to 2. After one right turn the sides swap, so (-1.4,
  // -2.9) gives x -1 and y -2.5.
  const Case cases[] = {
      {kStone, 0, {0.9f, 0.9f}, {0.5f, 0.5f}},         {kStone, 0, {0.1f, 0.1f}, {0.5f, 0.5f}},
      {kStone, 0, {0.8f, 0.2f}, {0.5f, 0.5f}},         {kStone, 0, {-0.1f, 0.95f}, {-0.5f, 0.5f}},
      {kStone, 0, {-0.9f, -0.1f}, {-0.5f, -0.5f}},     {kStone, 0, {2.99f, -1.01f}, {2.5f, -1.5f}},
      {"Gate_Red", 0, {2.9f, 1.3f}, {2.5f, 1.0f}},     {"Gate_Red", 0, {2.1f, 1.6f}, {2.5f, 2.0f}},
      {"Gate_Red", 1, {-1.4f, -2.9f}, {-1.0f, -2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.pointer.x) + ", " +
                 std::to_string(c.pointer.y));
    Choose(c.name);
    for (int i = 0; i < c.rightTurns; ++i) TapKey(KeyCode::RightArrow);
    PointAt(c.pointer);
    Frame(3);
    EXPECT_EQ(Vec2(Carried()->transform().Position()), c.landed) << "the ghost shows where it lands";
    ClickAt(c.pointer);
    EXPECT_TRUE(PlacedAt(c.landed));
    // The children are copied first, since destroying one changes the list being walked. Clearing
    // the map matters because several cases land on (0.5, 0.5), where a leftover object would make
    // the next click be refused.
    std::vector<engine::WorldObject*> placed(root().transform().Children().begin(),
                                             root().transform().Children().end());
    for (engine::WorldObject* o : placed) world.DestroyImmediate(*o);
  }
}

// A physics block keeps its body out of the physics until play starts; in the editor it is found like any
// other placed object.
TEST_F(SimplePlacementTest, APlacedPhysicsBlockIsHighlightedMovedDeletedAndInTheWay) {
  constexpr const char* kBlock = "Physics Blocks_PhysicsBlock";
  Choose(kBlock);
  ClickAt({0.5f, 0.5f});
  ASSERT_TRUE(PlacedAt({0.5f, 0.5f}));
  // Choosing again replaces the block still in hand. The stone that is carried and refused is not
  // under root(), so the count stays at 0.
  Choose(kStone);
  ClickAt({0.5f, 0.5f});
  EXPECT_EQ(CountPlaced(kStone), 0) << "no stone on the block";

  controller->SetState(State::editing);
  PointAt({0.5f, 0.5f});
  Frame();
  ASSERT_TRUE(Box());
  EXPECT_EQ(Vec2(Box()->transform().Position()), Vec2(0.5f, 0.5f)) << "highlighted";
  // The first click picks the block up and empties its cell; the second puts it down and returns
  // the controller to editing.
  ClickAt({0.5f, 0.5f});
  ClickAt({2.5f, 1.5f});
  EXPECT_EQ(PlacedAt({0.5f, 0.5f}), nullptr);
  ASSERT_TRUE(PlacedAt({2.5f, 1.5f})) << "moved";

  controller->SetState(State::deleting);
  ClickAt({2.5f, 1.5f});
  EXPECT_EQ(CountPlaced(kBlock), 0) << "deleted";
}

// What the map file keeps of a turned object is the turn it shows.
TEST_F(SimplePlacementTest, AnObjectTurnedWithTheArrowKeysIsSavedTurned) {
  for (const char* name :
       {"Light_LightSourceRight", "Light_LightSourceLeft", "Light_MirrorRising", "Movables_Box"}) {
    SCOPED_TRACE(name);
    Choose(name);
    TapKey(KeyCode::RightArrow);
    ClickAt({0.5f, 0.5f});
    // A fresh copy is carried after the click; leaving placing lets it go before the records are
    // read.
    controller->SetState(State::viewing);
    Frame(3);
    const std::vector<Tesk::PlacedObjectRecord> saved = map.manager().PlacedObjects();
    ASSERT_EQ(saved.size(), 1u);
    // This holds for the box too, although it renames itself once made: the record carries the
    // template's name, not the object's current one.
    EXPECT_EQ(saved[0].name, name);
    EXPECT_NEAR(saved[0].eulerAngles.z, 90, 1e-3);
    std::vector<engine::WorldObject*> placed(root().transform().Children().begin(),
                                             root().transform().Children().end());
    for (engine::WorldObject* o : placed) world.DestroyImmediate(*o);
  }
}

// The colour the carried object shows is the verdict a click there gets, from the frame it arrives: a
// quick hand placing a row moves and clicks within a few frames, sooner than the overlap reports come.
TEST_F(SimplePlacementTest, TheCarriedObjectShowsAtOnceWhetherAClickThereWouldPlaceIt) {
  // With this much room the grid's edge plays no part, so only the overlap with the placed object
  // decides the verdict.
  grid->SetGridSize(40, 20);
  Frame();
  for (const char* name : {"Slider_White", "SliderMirror_White", kStone, "Physics Blocks_PhysicsBlock"}) {
    SCOPED_TRACE(name);
    Choose(name);
    // The tint is drawn over the object's own sprites, whatever their order.
    const auto* tint = Carried()
                           ->GetComponent<Tesk::PlacementObstruction2D>()
                           ->canBuildCube->GetComponent<engine::BoxRenderer>();
    for (const engine::Renderer* r : Carried()->GetComponentsInChildren<engine::Renderer>(true)) {
      // The tint is itself among the renderers found below the carried object, and it cannot sort
      // above itself.
      if (r == tint) continue;
      EXPECT_GT(tint->sortingOrder, r->sortingOrder);
    }
    ClickAt({0.5f, 0.5f});
    ASSERT_EQ(root().transform().ChildCount(), 1u);
    // Free and taken places alternate, so the verdict has to flip at every step; one left over
    // from the frame before would fail the next check.
    for (Vec2 at : {Vec2{0.5f, 2.5f}, Vec2{0.5f, 0.5f}, Vec2{0.5f, -1.5f}, Vec2{0.5f, 0.5f}}) {
      PointAt(at);
      world.RunFrame(1.0 / 60);  // a frame at the window's rate, which may run no physics step
      const auto* checker = Carried()->GetComponent<Tesk::PlacementObstruction2D>();
      // Exact comparison works here because 0.5 has an exact float form and the same literal is
      // used in the list.
      const bool overlapping = at.y == 0.5f;
      EXPECT_EQ(checker->canBuild, !overlapping) << at.y;
      EXPECT_EQ(checker->canBuildMaterial->color, overlapping ? Tesk::PlacementObstruction2D::kInvalidColor
                                                              : Tesk::PlacementObstruction2D::kValidColor)
          << at.y;
      EXPECT_TRUE(checker->canBuildCube->ActiveSelf()) << "the colour stays on show";
    }
    controller->SetState(State::viewing);
    std::vector<engine::WorldObject*> placed(root().transform().Children().begin(),
                                             root().transform().Children().end());
    for (engine::WorldObject* o : placed) world.DestroyImmediate(*o);
    Frame(2);
  }
}

TEST_F(SimplePlacementTest, AClickWhereTheObjectMayNotStandKeepsItCarried) {
  PlaceStones({{0.5f, 0.5f}});
  Choose(kStone);
  engine::WorldObject* carried = Carried();
  // The first point snaps to (0.5, 0.5), which is taken. The second is far from the stone, so
  // there it is the place itself that is refused. The same pointer staying carried shows that
  // nothing was stamped or replaced.
  for (Vec2 refused : {Vec2{0.4f, 0.6f}, Vec2{7.5f, 0.5f}}) {
    ClickAt(refused);
    EXPECT_EQ(Carried(), carried) << refused.x;
    EXPECT_EQ(CountPlaced(kStone), 1) << refused.x;
  }
}

TEST_F(SimplePlacementTest, EditingPicksAnObjectUpAndPuttingItDownReturnsToEditing) {
  PlaceStones({{0.5f, 0.5f}, {1.5f, 0.5f}});
  controller->SetState(State::editing);
  // Kept only to compare addresses; the click removes this object, so the pointer must not be
  // followed afterwards.
  engine::WorldObject* picked = PlacedAt({1.5f, 0.5f});
  ClickAt({1.5f, 0.5f});
  EXPECT_EQ(controller->GetState(), State::placing);
  // Tells a pick-up from a palette choice, which share the placing state. From the palette a click
  // leaves a fresh copy in hand; here putting the object down ends the carrying and goes back to
  // editing.
  EXPECT_TRUE(controller->isEditing);
  EXPECT_EQ(PlacedAt({1.5f, 0.5f}), nullptr) << "the clicked object is gone";
  EXPECT_NE(Carried(), picked);

  ClickAt({3.2f, 2.2f});
  EXPECT_TRUE(PlacedAt({3.5f, 2.5f}));
  EXPECT_EQ(controller->GetState(), State::editing);
  EXPECT_EQ(Carried(), nullptr) << "no further copy stays carried";
  EXPECT_EQ(CountPlaced(kStone), 2);
}

// Picking up takes the original off the map at once, and leaving the state does not bring it back,
// so the count falls from 1 to 0.
TEST_F(SimplePlacementTest, APickedUpObjectIsLostWhenTheStateChangesBeforeItIsPutDown) {
  PlaceStones({{0.5f, 0.5f}});
  controller->SetState(State::editing);
  ClickAt({0.5f, 0.5f});
  controller->SetState(State::viewing);
  Frame();
  EXPECT_EQ(CountPlaced(kStone), 0);
  EXPECT_EQ(Carried(), nullptr);
}

TEST_F(SimplePlacementTest, ClicksOnTheGridOrOnNothingEditAndDeleteNothing) {
  PlaceStones({{0.5f, 0.5f}});
  for (State state : {State::editing, State::deleting}) {
    controller->SetState(state);
    ClickAt({3.5f, -2.5f});  // the grid
    ClickAt({0.5f, -7.5f});  // below the grid, under the stone
    EXPECT_EQ(controller->GetState(), state);
    EXPECT_EQ(CountPlaced(kStone), 1);
  }
}

TEST_F(SimplePlacementTest, DeletingRemovesTheObjectUnderThePointer) {
  PlaceStones({{0.5f, 0.5f}, {1.5f, 0.5f}});
  controller->SetState(State::deleting);
  // Off centre on purpose: (1.3, 0.8) is still inside the stone centred on (1.5, 0.5), and the
  // neighbour that shares its edge at x = 1 must survive.
  ClickAt({1.3f, 0.8f});
  EXPECT_EQ(PlacedAt({1.5f, 0.5f}), nullptr);
  EXPECT_TRUE(PlacedAt({0.5f, 0.5f}));
  EXPECT_EQ(controller->GetState(), State::deleting);
}

TEST_F(SimplePlacementTest, TheHighlightBoxMarksTheObjectUnderThePointerAndIsParkedOverTheGrid) {
  PlaceStones({{0.5f, 0.5f}});
  struct Case {
    State state;
    engine::Color color;
  };
  for (const Case& c : {Case{State::editing, Tesk::HighlightObject::kEditColor},
                        Case{State::deleting, Tesk::HighlightObject::kDeleteColor}}) {
    controller->SetState(c.state);
    PointAt({0.7f, 0.2f});
    Frame();
    ASSERT_TRUE(Box());
    EXPECT_EQ(Vec2(Box()->transform().Position()), Vec2(0.5f, 0.5f));
    // A tenth larger than the 1 x 1 stone.
    EXPECT_NEAR(Box()->transform().LocalScale().x, 1.1f, 1e-6);
    EXPECT_EQ(Box()->GetComponent<engine::BoxRenderer>()->GetMaterial().color, c.color);
    PointAt({3.5f, 3.5f});
    Frame();
    EXPECT_EQ(Box()->transform().Position(), controller->hidePosition);
  }
  controller->SetState(State::viewing);
  Frame();
  EXPECT_EQ(Box()->transform().Position(), controller->hidePosition);
  int boxes = 0;
  // Each match adds 1. The box has been shown in two states by now, so a box made anew for each
  // state would give 2.
  for (engine::WorldObject* o : world.RootObjects()) boxes += o->Name() == Tesk::HighlightObject::kName;
  EXPECT_EQ(boxes, 1) << "created once and kept";
}

TEST_F(SimplePlacementTest, LeftAndRightTurnTheCarriedObjectBySnapAngleOrOneDegree) {
  struct Case {
    bool rotationSnap;
    int snapAngle;
    KeyCode key;
    float expected;
  };
  // Right adds and left subtracts, with the result read in the range 0 to 360: 0 - 90 shows as 270
  // and 0 - 1 as 359. With rotationSnap off the snapAngle of 90 is ignored and the step is one
  // degree.
  const Case cases[] = {{true, 90, KeyCode::RightArrow, 90},
                        {true, 90, KeyCode::LeftArrow, 270},
                        {true, 45, KeyCode::RightArrow, 45},
                        {false, 90, KeyCode::RightArrow, 1},
                        {false, 90, KeyCode::LeftArrow, 359}};
  for (const Case& c : cases) {
    Choose(kStone);
    // Set after Choose in every case, because the settings belong to the object now carried and
    // the next choice brings a new one at 0 degrees.
    controller->currentObjectObstruction2D->rotationSnap = c.rotationSnap;
    controller->currentObjectObstruction2D->snapAngle = c.snapAngle;
    TapKey(c.key);
    EXPECT_NEAR(ZDegrees(*Carried()), c.expected, 1e-3) << c.rotationSnap << " " << c.snapAngle;
  }
  PlaceStones({{0.5f, 0.5f}});
  controller->SetState(State::editing);
  TapKey(KeyCode::RightArrow);
  EXPECT_NEAR(ZDegrees(*PlacedAt({0.5f, 0.5f})), 0, 1e-3) << "only a carried object turns";
}

TEST_F(SimplePlacementTest, AClickOverTheInterfaceDoesNothing) {
  engine::WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  // A panel over the left quarter of the screen: x below -4.4 in the world.
  engine::CreateElement(world, "Panel", canvas, {0, 0}, {0.25f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
      .Owner()
      .AddComponent<engine::UiImage>();
  Choose(kStone);
  // Just inside the panel, whose edge is near -4.4. The later click at -3.5 is clear of it and
  // shows that the stone was only hidden and can still be placed.
  ClickAt({-4.5f, 0.5f});
  EXPECT_EQ(CountPlaced(kStone), 0);
  EXPECT_EQ(Carried()->transform().Position(), controller->hidePosition) << "no ghost under the panel";
  ClickAt({-3.5f, 0.5f});
  EXPECT_EQ(CountPlaced(kStone), 1);
}

TEST_F(SimplePlacementTest, ANameWithoutATemplateIsReportedAndLeavesTheControllerViewing) {
  // Has to exist before Choose, as the error is logged during that call.
  engine::LogCapture log;
  Choose("Blocks_NoSuchThing");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Object Blocks_NoSuchThing does not seem to exist"));
  EXPECT_EQ(controller->GetState(), State::viewing);
  EXPECT_EQ(Carried(), nullptr);
}

TEST_F(SimplePlacementTest, SwitchingToAdvancedDestroysTheCarriedObjectAndStopsTheClicks) {
  Choose(kStone);
  editor().SetPlacementMethod(Tesk::QuillMapEditor::PlacementMethod::Advanced);
  EXPECT_EQ(controller->GetState(), State::viewing);
  EXPECT_FALSE(controller->Enabled());
  // With no listener left on the event, a click has no way to reach the controller.
  EXPECT_EQ(Tesk::InputManager::Events(world).selectObjectEvent.Count(), 0);
}

// Whatever the palette offers, a designer can put on the map: every template of every group, chosen as
// the palette chooses it (by the name on its label, with its group on show), has the footprint the
// editor places by and stands on an empty grid large enough for it. Names with a "_" of their own
// (the doors' open-pose markers) are the ones a group prefix could be read into.
TEST_F(SimplePlacementTest, EveryTemplateThePaletteOffersCanBePlacedOnAnEmptyGrid) {
  grid->SetGridSize(40, 20);
  Frame();
  Tesk::PrefabManager& prefabs = *editor().prefabManager.Get();
  int tried = 0;
  for (const std::string& group : prefabs.GetPrefabGroupNames()) {
    // CreateObject is given only a name, so the group is put on show before any of its templates
    // is chosen.
    editor().currentPrefabGroup = prefabs.GetPrefabGroupByName(group);
    for (const engine::ObjectTemplate* t : prefabs.GetPrefabsInPrefabGroup(group)) {
      SCOPED_TRACE(group + " " + t->Name());
      ++tried;
      Choose(t->Name());
      ClickAt({0.5f, 0.5f});
      controller->SetState(State::viewing);
      Frame();
      // Some objects rename themselves by their place once made, so they are counted, not named.
      std::vector<engine::WorldObject*> placed;
      for (engine::WorldObject* o : root().transform().Children()) placed.push_back(o);
      EXPECT_EQ(placed.size(), 1u);
      for (engine::WorldObject* o : placed) world.DestroyImmediate(*o);
      Frame(3);
    }
  }
  // Guards the loops above: with no groups or empty ones they would check nothing and still pass.
  EXPECT_GT(tried, 30);
}

// Boxes, diamonds and seesaws rename themselves after their place once made; the editor still knows
// them by their map name: picked up, deleted and brought back, duplicated.
TEST_F(SimplePlacementTest, ObjectsThatRenameThemselvesArePickedUpRestoredAndDuplicatedByTheirMapName) {
  // Created before anything is placed or deleted, so that the deletion below is there for Undo to
  // take back.
  Tesk::EditHistory& history = world.CreateObject("History").AddComponent<Tesk::EditHistory>();
  grid->SetGridSize(30, 10);  // room for a duplicate a seesaw's width to the right
  Frame();
  for (const char* name : {"Movables_Box", "Diamonds_RedDiamond", "Seesaws_Seesaw"}) {
    SCOPED_TRACE(name);
    Choose(name);
    ClickAt({0.5f, 0.5f});
    controller->SetState(State::viewing);
    Frame(2);
    ASSERT_EQ(root().transform().Children().size(), 1u);
    engine::WorldObject* placed = root().transform().Children().front();
    EXPECT_EQ(Tesk::PlacedName(*placed), name);

    controller->SetState(State::editing);
    ClickAt({0.5f, 0.5f});
    ASSERT_TRUE(Carried()) << "picked up";
    EXPECT_EQ(Tesk::PlacedName(*Carried()), name);
    // The same cell is free again because the pick-up removed the original from it.
    ClickAt({0.5f, 0.5f});
    controller->SetState(State::viewing);
    Frame(2);
    ASSERT_EQ(root().transform().Children().size(), 1u) << "put back down";

    controller->SetState(State::deleting);
    ClickAt({0.5f, 0.5f});
    Frame(2);
    EXPECT_EQ(root().transform().Children().size(), 0u);
    history.Undo();
    Frame(2);
    ASSERT_EQ(root().transform().Children().size(), 1u) << "the deletion undone";
    EXPECT_EQ(Tesk::PlacedName(*root().transform().Children().front()), name);

    ASSERT_TRUE(Tesk::DuplicateObject(*root().transform().Children().front()));
    Frame(2);
    EXPECT_EQ(root().transform().Children().size(), 2u) << "duplicated";
    std::vector<engine::WorldObject*> all(root().transform().Children().begin(),
                                          root().transform().Children().end());
    for (engine::WorldObject* o : all) world.DestroyImmediate(*o);
    controller->SetState(State::viewing);
    Frame(2);
  }
}

}  // namespace
