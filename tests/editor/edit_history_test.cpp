/*
 * Checks that edits made with either placement controller can be undone and redone through the
 * keyboard shortcuts. A table lists the edits, each with an optional preparation; one
 * parameterised test takes a snapshot of the map before and after the edit and expects undo and
 * redo to switch between the two. The fixture puts both controllers, the history and its shortcuts
 * into one world, and its helpers choose the placement method they need. Single tests then cover
 * what a snapshot can't show, such as layers, selection, gizmos and when the history is emptied.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "editor/advanced_object_placement_controller2d.h"
#include "editor/edit_shortcuts.h"
#include "editor/simple_object_placement_controller2d.h"
#include "engine/core/layers.h"
#include "tests/editor/editor_test_world.h"

using engine::InputEvent;
using engine::KeyCode;
using engine::Vec2;
using Method = Tesk::QuillMapEditor::PlacementMethod;
using Simple = Tesk::SimpleObjectPlacementController::State;
using Advanced = Tesk::AdvancedObjectPlacementController::State;

namespace {

constexpr const char* kStone = "Blocks_StoneBlock";

// Both placement controllers, the history and its shortcuts.
class HistoryWorld : public EditorWorld {
 public:
  // The table of edits below drives the fixture from outside.
  using EditorWorld::ClickAt;
  using EditorWorld::Frame;
  using EditorWorld::grid;
  using EditorWorld::map;

  // Both controllers are handed to the editor before a method is chosen, so Use can switch between
  // them at any point in a test.
  HistoryWorld() {
    engine::WorldObject& placement = world.CreateObject("Placement");
    simple = &placement.AddComponent<Tesk::SimpleObjectPlacementController2D>();
    advanced = &placement.AddComponent<Tesk::AdvancedObjectPlacementController2D>();
    editor().simpleObjectPlacementController = simple;
    editor().advancedObjectPlacementController = advanced;
    engine::WorldObject& screen = world.CreateObject("Editor Screen");
    history = &screen.AddComponent<Tesk::EditHistory>();
    screen.AddComponent<Tesk::EditShortcuts>();
    Use(Method::Simple);
  }

  void Use(Method method) {
    editor().SetPlacementMethod(method);
    Frame();
  }
  // Places one stone per point, then goes back to viewing so that later clicks don't stamp more.
  // Each stamp is an edit of its own in the history.
  void Stamp(std::initializer_list<Vec2> cells) {
    Use(Method::Simple);
    simple->SetState(Simple::placing);
    simple->CreateObject(kStone);
    for (Vec2 cell : cells) ClickAt(cell);
    simple->SetState(Simple::viewing);
    Frame();
  }
  // Leaves the advanced method on and the new stone selected; the edits in the table that follow a
  // Create rely on both.
  engine::WorldObject& Create() {
    Use(Method::Advanced);
    advanced->SetState(Advanced::moving);
    advanced->CreateObject(kStone);
    Frame();
    return *advanced->GetCurrentObject();
  }
  /// Ctrl (and Shift) held with `key` for one frame.
  void Command(KeyCode key, bool shift = false) {
    // The modifiers are queued ahead of the key in the same frame. The releases land in the first
    // of the two closing frames, so the next command starts with no key held.
    PressKey(KeyCode::LeftControl);
    if (shift) PressKey(KeyCode::RightShift);
    PressKey(key);
    Frame();
    ReleaseKey(key);
    if (shift) ReleaseKey(KeyCode::RightShift);
    ReleaseKey(KeyCode::LeftControl);
    Frame(2);
  }
  // The distance is in pixels because moves and turns share this helper: at 72 pixels per unit,
  // 144 pixels move an object by 2 units, while a turn reads the pixels as an angle.
  void Drag(Vec2 grab, Vec2 pixels) {
    PointAt(grab);
    Frame();
    PressMouse();
    Frame();
    const engine::Vec3 s = camera->WorldToScreenPoint({grab.x, grab.y, 0});
    Queue(InputEvent::Pointer({s.x + pixels.x, s.y + pixels.y}));
    Frame();
    ReleaseMouse();
    Frame();
  }

  /// What the map looks like: each object's name, cell and turn (in whole degrees), and the grid size.
  using Snapshot = std::vector<std::tuple<std::string, int, int, int>>;
  // Coordinates are doubled so that cell centres become whole numbers: 0.5 gives 1 and -2.5 gives
  // -5. The remainder by 360 makes a turn of 360 equal to 0.
  Snapshot Map() {
    Snapshot out;
    for (engine::WorldObject* o : root().transform().Children()) {
      // An object waiting for destruction can still be listed under the root, but it no longer
      // belongs to the map.
      if (o->IsDestroyPending()) continue;
      const engine::Vec3 p = o->transform().Position();
      out.emplace_back(o->Name(), std::lround(p.x * 2), std::lround(p.y * 2),
                       static_cast<int>(std::lround(ZDegrees(*o))) % 360);
    }
    // Objects brought back by an undo may stand in another order under the root, so order must not
    // count. The grid entry is added after the sort and stays last.
    std::sort(out.begin(), out.end());
    const Vec2 size = grid->GetGridSize();
    out.emplace_back("grid", static_cast<int>(size.x), static_cast<int>(size.y), 0);
    return out;
  }

  Tesk::SimpleObjectPlacementController2D* simple = nullptr;
  Tesk::AdvancedObjectPlacementController2D* advanced = nullptr;
  Tesk::EditHistory* history = nullptr;
};

struct EditCase {
  const char* name;
  Tesk::EditHistory::EditKind kind;
  std::function<void(HistoryWorld&)> prepare;
  std::function<void(HistoryWorld&)> edit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase. Failures then show the name instead of raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class UndoRedo : public HistoryWorld, public ::testing::WithParamInterface<EditCase> {};

TEST_P(UndoRedo, UndoingAnEditRestoresTheMapAndRedoingItMakesItAgain) {
  const EditCase& c = GetParam();
  // Calling an empty std::function throws, so cases without preparation are skipped here.
  if (c.prepare) c.prepare(*this);
  Frame();
  const Snapshot before = Map();
  c.edit(*this);
  Frame();
  const Snapshot after = Map();
  // Without this check an edit that did nothing would pass all the comparisons below.
  ASSERT_NE(before, after) << "the edit changed nothing";
  // The preparation may have left edits of its own, so the kind shows that the newest entry
  // belongs to the edit under test.
  ASSERT_EQ(history->NextUndo(), c.kind);

  Command(KeyCode::Z);
  EXPECT_EQ(Map(), before) << "Ctrl+Z";
  Command(KeyCode::Y);
  EXPECT_EQ(Map(), after) << "Ctrl+Y";
  Command(KeyCode::Z);
  EXPECT_EQ(Map(), before) << "Ctrl+Z again";
  // The second redo goes through the other shortcut, and after it nothing is left to redo.
  Command(KeyCode::Z, true);
  EXPECT_EQ(Map(), after) << "Ctrl+Shift+Z";
  EXPECT_FALSE(history->CanRedo());
}

using Kind = Tesk::EditHistory::EditKind;
const EditCase kEditCases[] = {
    {"StampSimple",
     Kind::Placement,
     {},
     [](HistoryWorld& t) {
       t.Stamp({{0.3f, 0.2f}});
     }},
    {"PickUpAndPutDown", Kind::PickUp,
     [](HistoryWorld& t) {
       t.Stamp({{0.5f, 0.5f}});
     },
     [](HistoryWorld& t) {
       // Picking up and putting down takes two clicks but must count as one edit, since a single
       // undo has to bring the stone back to its first cell.
       t.simple->SetState(Simple::editing);
       t.ClickAt({0.5f, 0.5f});
       t.ClickAt({2.5f, 1.5f});
     }},
    {"PickUpDropped", Kind::Deletion,
     [](HistoryWorld& t) {
       t.Stamp({{0.5f, 0.5f}});
     },
     [](HistoryWorld& t) {
       // The stone is still held when editing ends, so it is lost, and the history files that as a
       // deletion.
       t.simple->SetState(Simple::editing);
       t.ClickAt({0.5f, 0.5f});
       t.simple->SetState(Simple::viewing);
     }},
    {"DeleteSimple", Kind::Deletion,
     [](HistoryWorld& t) {
       t.Stamp({{0.5f, 0.5f}, {1.5f, 0.5f}});
     },
     [](HistoryWorld& t) {
       t.simple->SetState(Simple::deleting);
       t.ClickAt({1.5f, 0.5f});
     }},
    {"CreateAdvanced", Kind::Placement, {}, [](HistoryWorld& t) { t.Create(); }},
    {"MoveAdvanced", Kind::Move, [](HistoryWorld& t) { t.Create(); },
     [](HistoryWorld& t) {
       t.Drag({1.7f, 0.5f}, {144, 0});
     }},
    {"RotateAdvanced", Kind::Rotation,
     [](HistoryWorld& t) {
       t.Create();
       // The switch to rotating belongs to the preparation, so the edit itself is just the drag.
       // 226 pixels turn the stone by 45.2 degrees, which the snap takes to 90.
       t.advanced->SetState(Advanced::rotating);
     },
     [](HistoryWorld& t) {
       t.Drag({0.5f, 2.0f}, {226, 0});
     }},
    {"DeleteAdvanced", Kind::Deletion, [](HistoryWorld& t) { t.Create(); },
     [](HistoryWorld& t) {
       t.advanced->SetState(Advanced::deleting);
       t.ClickAt({0.5f, 0.5f});
     }},
    {"Duplicate", Kind::Placement, [](HistoryWorld& t) { t.Create(); },
     [](HistoryWorld& t) { t.Command(KeyCode::D); }},
    {"NewMap", Kind::NewMap,
     [](HistoryWorld& t) {
       t.Stamp({{0.5f, 0.5f}, {-2.5f, 3.5f}, {4.5f, -4.5f}});
     },
     [](HistoryWorld& t) {
       // Recorded first, while the three stones and the 10 x 10 grid are still there. One undo
       // must restore both the objects and the grid size.
       t.history->RecordNewMap(6, 4);
       t.grid->SetGridSize(6, 4);
       t.map.manager().ClearMap();
     }},
};
// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EachKindOfEdit, UndoRedo, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

class EditHistoryFacts : public HistoryWorld {};

TEST_F(EditHistoryFacts, RemadeObjectsArePlacedObjectsAgain) {
  Stamp({{0.5f, 0.5f}});
  simple->SetState(Simple::deleting);
  ClickAt({0.5f, 0.5f});
  Command(KeyCode::Z);
  engine::WorldObject* back = PlacedAt({0.5f, 0.5f});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Obstruction"));
  auto* checker = back->GetComponent<Tesk::PlacementObstruction2D>();
  ASSERT_TRUE(checker);
  EXPECT_TRUE(checker->deselected);
  EXPECT_TRUE(checker->canBuild);
  EXPECT_FALSE(checker->canBuildCube->ActiveSelf());
  // And they can be edited like any other: delete it again, then bring it back once more.
  ClickAt({0.5f, 0.5f});
  // The controller is still in its deleting state from above, so the click removes the remade
  // stone without further setup.
  EXPECT_EQ(PlacedAt({0.5f, 0.5f}), nullptr);
  Command(KeyCode::Z);
  EXPECT_TRUE(PlacedAt({0.5f, 0.5f}));
}

TEST_F(EditHistoryFacts, UndoingTheCreationOfTheSelectedObjectKeepsTheGizmo) {
  Create();
  engine::WorldObject* gizmo = advanced->moveGizmo.Get();
  Command(KeyCode::Z);
  EXPECT_EQ(advanced->GetCurrentObject(), nullptr);
  EXPECT_EQ(advanced->moveGizmo.Get(), gizmo) << "parked, not destroyed with the object";
  EXPECT_EQ(gizmo->transform().Parent(), nullptr);
}

TEST_F(EditHistoryFacts, ADuplicateStandsOneCellToTheRightAndBecomesTheSelection) {
  engine::WorldObject& original = Create();
  // Turned directly on the transform, not through the controller: the copy has to take the turn
  // the object has now.
  original.transform().SetEulerAngles({0, 0, 90});
  Command(KeyCode::D);
  engine::WorldObject* copy = PlacedAt({1.5f, 0.5f});
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), kStone);
  EXPECT_NEAR(ZDegrees(*copy), 90, 1e-3);
  EXPECT_EQ(advanced->GetCurrentObject(), copy);
  // The copy is now the selection, so the second command copies it and lands at 1.5 + 1 = 2.5.
  Command(KeyCode::D);
  EXPECT_TRUE(PlacedAt({2.5f, 0.5f})) << "repeating makes a row";
}

TEST_F(EditHistoryFacts, ANewEditDropsWhatCouldBeRedone) {
  Stamp({{0.5f, 0.5f}});
  Command(KeyCode::Z);
  ASSERT_TRUE(history->CanRedo());
  Stamp({{1.5f, 0.5f}});
  EXPECT_FALSE(history->CanRedo());
  // With the redo list empty the command must change nothing, so the first stone stays away.
  Command(KeyCode::Y);
  EXPECT_EQ(PlacedAt({0.5f, 0.5f}), nullptr);
}

TEST_F(EditHistoryFacts, CommandsNeedCtrlAndAnEmptyHistoryDoesNothing) {
  Command(KeyCode::Z);
  EXPECT_FALSE(history->CanUndo());
  Stamp({{0.5f, 0.5f}});
  TapKey(KeyCode::Z);
  EXPECT_TRUE(PlacedAt({0.5f, 0.5f})) << "Z alone is no command";
}

TEST_F(EditHistoryFacts, LoadingAMapEndsTheHistory) {
  Stamp({{0.5f, 0.5f}});
  map.WriteMap("Level.xml", maptest::MapText(maptest::Prefab(kStone)));
  // The load must succeed for the last check to say anything about a loaded map.
  maptest::LoadResult result;
  map.manager().LoadMap("Level.xml", false, result.Callback());
  Frame();
  ASSERT_TRUE(result.success) << result.message;
  EXPECT_FALSE(history->CanUndo());
}

}  // namespace
