/*
 * Drives the advanced placement controller through whole frames with scripted pointer input, then
 * checks the selected object, its gizmo and its layer. Create puts an object into the map and
 * selects it, the drag helpers press, move and release in separate frames, and the tests read the
 * outcome from the controller's public fields. A gizmo is reused from one object to the next and
 * is a child of the selected one, so the tests that loop over cases go back to viewing before they
 * destroy the object. Angle rounding is checked by itself, without a world.
 */
#include <gtest/gtest.h>

#include "editor/advanced_object_placement_controller2d.h"
#include "editor/axis_component.h"
#include "editor/obstruction2d.h"
#include "engine/core/layers.h"
#include "engine/render/renderer.h"
#include "tests/editor/editor_test_world.h"

using engine::InputEvent;
using engine::Vec2;
using engine::Vec3;
using State = Tesk::AdvancedObjectPlacementController::State;
using Axis = Tesk::AxisComponent::Axis;

namespace {

constexpr const char* kStone = "Blocks_StoneBlock";

class AdvancedPlacementTest : public EditorWorld {
 protected:
  AdvancedPlacementTest() {
    controller = &world.CreateObject("Placement").AddComponent<Tesk::AdvancedObjectPlacementController2D>();
    editor().advancedObjectPlacementController = controller;
    editor().SetPlacementMethod(Tesk::QuillMapEditor::PlacementMethod::Advanced);
    Frame();
  }

  /// What the editor screen does when a palette entry is chosen; the view is centred on the origin.
  engine::WorldObject& Create(const std::string& name) {
    // The moving state comes first, so the new object gets the move gizmo. The reference returned
    // stays good until the object is destroyed; with nothing selected the dereference below would
    // be invalid.
    controller->SetState(State::moving);
    controller->CreateObject(name);
    Frame();
    return *controller->GetCurrentObject();
  }
  engine::WorldObject* Selected() { return controller->GetCurrentObject(); }

  /// Presses at `grab`, moves the pointer to `to` in the next frame (held), releases in the one after.
  void Drag(Vec2 grab, Vec2 to) {
    // The pointer arrives one frame before the press, so the press finds it already resting on the
    // handle.
    PointAt(grab);
    Frame();
    PressMouse();
    Frame();
    PointAt(to);
    Frame();
    ReleaseMouse();
    Frame();
  }
  /// The same with the pointer moved by `pixels` to the right while held.
  void DragRight(Vec2 grab, float pixels) {
    PointAt(grab);
    Frame();
    PressMouse();
    Frame();
    // Turning is driven by pointer travel in pixels, so the target is computed on the screen: the
    // grab point is projected and shifted in x alone.
    const Vec3 s = camera->WorldToScreenPoint({grab.x, grab.y, 0});
    Queue(InputEvent::Pointer({s.x + pixels, s.y}));
    Frame();
    ReleaseMouse();
    Frame();
  }

  // Owned by the "Placement" object in the world; the fixture just borrows it.
  Tesk::AdvancedObjectPlacementController2D* controller = nullptr;
};

TEST_F(AdvancedPlacementTest, ANewObjectIsPartOfTheMapAtOnceInTheMiddleOfTheViewAndSelected) {
  engine::WorldObject& stone = Create(kStone);
  // The view centre is the origin, a corner shared by four cells of the 10 x 10 grid. The snap
  // settles on the centre of the upper right one.
  EXPECT_EQ(stone.transform().Position(), Vec3(0.5f, 0.5f, -1));
  EXPECT_TRUE(stone.transform().IsChildOf(root()));
  EXPECT_EQ(stone.Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Editing"));
  ASSERT_TRUE(controller->moveGizmo);
  EXPECT_EQ(controller->moveGizmo->transform().Parent(), &stone);
  EXPECT_EQ(controller->GetState(), State::moving);
}

TEST_F(AdvancedPlacementTest, ANewObjectTallerThanOneCellIsRaisedByHalfItsHeightBeforeTheSnap) {
  struct Case {
    const char* name;
    float y;
  };
  // The probe point is the origin; a height of 2 raises it to 1, where an even height stays on the line.
  for (const Case& c : {Case{"Gate_Red", 1}, Case{"Wind_WindUp", 2}, Case{kStone, 0.5f}}) {
    engine::WorldObject& o = Create(c.name);
    EXPECT_EQ(o.transform().Position().y, c.y) << c.name;
    // Viewing releases the object and parks the gizmo. Destroying it while still selected would
    // put the gizmo, its child, at risk. The frame afterwards lets the destruction finish before
    // the next case creates its object at the same place.
    controller->SetState(State::viewing);
    world.Destroy(o);
    Frame();
  }
}

TEST_F(AdvancedPlacementTest, AHandleMovesAlongItsAxisOnlyAndKeepsTheGrabOffset) {
  struct Case {
    const char* handle;
    Axis axis;
    Vec2 grab;
    Vec2 to;
    Vec2 expected;
  };
  // The gizmo has scale 1.5 at the camera's size 5: its X handle covers x 0.5..2.3 at y 0.5, its Y handle
  // y 0.5..2.3 at x 0.5. Snapping is off, so the object lands exactly where the offset puts it.
  const Case cases[] = {
      {"X", Axis::X, {1.7f, 0.5f}, {4.1f, 2.9f}, {2.9f, 0.5f}},
      {"Y", Axis::Y, {0.5f, 1.9f}, {3.0f, 3.9f}, {0.5f, 2.5f}},
      {"X as Z", Axis::Z, {1.7f, 0.5f}, {4.1f, 2.9f}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    engine::WorldObject& stone = Create(kStone);
    stone.GetComponent<Tesk::Obstruction2D>()->snapToGrid = false;
    // The gizmo carries over between cases, so the first handle's axis is written each time;
    // otherwise the Z label would stick to it.
    controller->moveGizmo->transform().Child(0).GetComponent<Tesk::AxisComponent>()->axis =
        c.axis == Axis::Z ? Axis::Z : Axis::X;
    Drag(c.grab, c.to);
    EXPECT_EQ(controller->selectedAxis, c.axis) << c.handle;
    EXPECT_NEAR(stone.transform().Position().x, c.expected.x, 1e-4) << c.handle;
    EXPECT_NEAR(stone.transform().Position().y, c.expected.y, 1e-4) << c.handle;
    EXPECT_EQ(Selected(), &stone) << c.handle;
    controller->SetState(State::viewing);
    world.Destroy(stone);
    Frame();
  }
}

TEST_F(AdvancedPlacementTest, AGrabbedHandleIsLitUntilTheNextPress) {
  Create(kStone);
  engine::WorldObject& x = controller->moveGizmo->transform().Child(0);
  // Kept by identity: the last check wants this very material back, not one of equal colour.
  const auto original = x.GetComponent<engine::Renderer>()->SharedMaterial();
  Drag({1.7f, 0.5f}, {2.7f, 0.5f});
  EXPECT_EQ(x.GetComponent<engine::Renderer>()->SharedMaterial()->color, Tesk::AxisComponent::kSelectedColor);
  // Releasing the button ends the drag but leaves the axis selected and lit.
  EXPECT_TRUE(controller->axisSelected);
  // A spot clear of the stone and both handles, so this press grabs nothing and clears the
  // highlight.
  PointAt({-3.5f, -3.5f});
  Frame();
  PressMouse();
  Frame();
  EXPECT_EQ(x.GetComponent<engine::Renderer>()->SharedMaterial(), original);
  EXPECT_FALSE(controller->axisSelected);
}

// Snapping stays as the stone was created with it, unlike in the handle test. The pointer travels
// 3.9 - 1.7 = 2.2, which gives 0.5 + 2.2 = 2.7, and the nearest cell centre is 2.5.
TEST_F(AdvancedPlacementTest, AMovedObjectSnapsToTheGridOnEveryHeldFrame) {
  engine::WorldObject& stone = Create(kStone);
  Drag({1.7f, 0.5f}, {3.9f, 0.5f});  // x = 2.7 before the snap
  EXPECT_EQ(Vec2(stone.transform().Position()), Vec2(2.5f, 0.5f));
}

TEST_F(AdvancedPlacementTest, ReleasingATurnSnapsItToTheSnapAngle) {
  struct Case {
    float pixels;  // 2 degrees per unit of "Mouse X", 0.1 unit per pixel
    bool rotationSnap;
    float expected;
  };
  // 222 pixels are 22.2 units, or 44.4 degrees, just short of half of 90, so the turn falls back
  // to 0. 226 pixels give 45.2, which goes up to 90, or stays 45.2 without the snap. -300 pixels
  // give -60, which reads as 300 and rounds to 270.
  const Case cases[] = {{222, true, 0}, {226, true, 90}, {226, false, 45.2f}, {-300, true, 270}};
  for (const Case& c : cases) {
    engine::WorldObject& stone = Create(kStone);
    stone.GetComponent<Tesk::Obstruction2D>()->rotationSnap = c.rotationSnap;
    controller->SetState(State::rotating);
    Frame();
    // The rotate gizmo's top bar lies 1.5 above the centre at scale 1.5.
    DragRight({0.5f, 2.0f}, c.pixels);
    EXPECT_EQ(controller->selectedAxis, Axis::Z);
    EXPECT_NEAR(ZDegrees(stone), c.expected, 1e-3) << c.pixels << " " << c.rotationSnap;
    controller->SetState(State::viewing);
    world.Destroy(stone);
    Frame();
  }
}

TEST_F(AdvancedPlacementTest, TheGizmoKeepsItsSizeOnScreenAtEveryZoom) {
  Create(kStone);
  engine::WorldObject& gizmo = *controller->moveGizmo;
  // Scale times pixels per unit gives the size in pixels. At camera size 5 that is 1.5 * 72 = 108;
  // at size 8 it is 2.4 * 45 = 108, so the scale must grow with the camera size.
  auto onScreen = [&] { return gizmo.transform().LossyScale().x * camera->PixelsPerUnit(); };
  EXPECT_NEAR(gizmo.transform().LocalScale().x, 1.5f, 1e-5);
  const float size = onScreen();
  camera->orthographicSize = 8;
  Frame();
  EXPECT_NEAR(gizmo.transform().LocalScale().x, 2.4f, 1e-5);
  EXPECT_NEAR(onScreen(), size, 1e-3);
  // The rotate gizmo has not been shown in this test yet, so it must come up with the scale for
  // size 8 although the zoom does not change now.
  controller->SetState(State::rotating);
  Frame();
  EXPECT_NEAR(controller->rotateGizmo->transform().LocalScale().x, 2.4f, 1e-5) << "forced rescale on show";
}

TEST_F(AdvancedPlacementTest, StateChangesKeepOrDropTheSelectionAndSwapTheGizmo) {
  struct Case {
    State to;
    bool keepsSelection;
    bool moveGizmoShown;
    bool rotateGizmoShown;
  };
  const Case cases[] = {{State::rotating, true, false, true},
                        {State::moving, true, true, false},
                        {State::deleting, false, false, false},
                        {State::viewing, false, false, false}};
  // Create sets the moving state again, so each case starts from a selected stone whatever the
  // last one left behind.
  for (const Case& c : cases) {
    engine::WorldObject& stone = Create(kStone);
    controller->SetState(c.to);
    Frame();
    EXPECT_EQ(Selected() == &stone, c.keepsSelection) << static_cast<int>(c.to);
    // A parked gizmo still exists, so being shown means being a child of this stone.
    EXPECT_EQ(controller->moveGizmo && controller->moveGizmo->transform().Parent() == &stone,
              c.moveGizmoShown);
    EXPECT_EQ(controller->rotateGizmo && controller->rotateGizmo->transform().Parent() == &stone,
              c.rotateGizmoShown);
    if (!c.keepsSelection) {
      // A selected object sits on the editing layer; losing the selection must hand it back to the
      // obstruction layer.
      EXPECT_EQ(stone.Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Obstruction"));
    }
    controller->SetState(State::viewing);
    world.Destroy(stone);
    Frame();
  }
}

TEST_F(AdvancedPlacementTest, AClickSelectsTheObjectUnderThePointerAndEmptyGroundDropsIt) {
  engine::WorldObject& first = Create(kStone);
  first.transform().SetPosition({-2.5f, -2.5f, -1});
  Frame();  // a deselected object returns to where its checker last saw it
  // Creating the second stone takes the selection away from the first, which must then stay at its
  // new cell for the click below to find it.
  engine::WorldObject& second = Create(kStone);
  ASSERT_EQ(Selected(), &second);
  ClickAt({-2.5f, -2.5f});
  EXPECT_EQ(Selected(), &first);
  EXPECT_EQ(controller->moveGizmo->transform().Parent(), &first);
  EXPECT_EQ(second.Layer(), engine::LayerTable::Global().NameToLayer("Tesk_Obstruction"));
  ClickAt({3.5f, -3.5f});
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(controller->moveGizmo->transform().Parent(), nullptr);
  EXPECT_EQ(controller->moveGizmo->transform().Position(), controller->hidePosition);
}

TEST_F(AdvancedPlacementTest, DeletingRemovesTheObjectUnderThePointerAndSelectsNothing) {
  Create(kStone);
  controller->SetState(State::deleting);
  // Hovering without a press is enough to bring up the highlight, placed on the stone's cell.
  PointAt({0.5f, 0.5f});
  Frame();
  ASSERT_TRUE(controller->highlightObject);
  EXPECT_EQ(Vec2(controller->highlightObject->transform().Position()), Vec2(0.5f, 0.5f));
  ClickAt({0.5f, 0.5f});
  EXPECT_EQ(PlacedAt({0.5f, 0.5f}), nullptr);
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(AdvancedPlacementTest, TheGizmosAreCreatedOnceAndParkedWhenHidden) {
  engine::WorldObject& a = Create(kStone);
  // A raw pointer for comparing identity: hiding and showing again must reuse the same object.
  engine::WorldObject* gizmo = controller->moveGizmo.Get();
  controller->SetState(State::viewing);
  Frame();
  EXPECT_EQ(gizmo->transform().Parent(), nullptr);
  EXPECT_EQ(gizmo->transform().Position(), controller->hidePosition);
  world.Destroy(a);
  Create(kStone);
  EXPECT_EQ(controller->moveGizmo.Get(), gizmo);
}

// The function is static, so no fixture is needed. 134 is 44 past 90 and goes down, 135 is 45 past
// and goes up. 359 becomes 360, not 0, so a full turn is not wrapped. For an interval of 45 the
// half counts as 22, so 22 already goes up to 45.
TEST(RoundToInterval, RoundsHalfAnIntervalUp) {
  struct Case {
    int num, interval, expected;
  };
  const Case cases[] = {{0, 90, 0},     {44, 90, 0},    {45, 90, 90}, {89, 90, 90}, {134, 90, 90},
                        {135, 90, 180}, {359, 90, 360}, {22, 45, 45}, {21, 45, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Tesk::AdvancedObjectPlacementController::RoundToInterval(c.num, c.interval), c.expected)
        << c.num << " " << c.interval;
}

}  // namespace
