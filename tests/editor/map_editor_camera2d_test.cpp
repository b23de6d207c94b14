/*
 * Checks the editor camera's zoom, panning, bounds and glides by feeding it wheel, mouse and key
 * input and reading the camera afterwards. The fixture puts it on the main camera over a 25 x 14
 * grid and links a gizmo camera, whose size has to follow. Expected numbers rest on a 1280 x 720
 * screen and a starting size of 5, which gives 72 pixels per unit. Many tables run on one camera
 * without a reset, so the order of their rows matters.
 */
#include "editor/map_editor_camera2d.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/editor/editor_test_world.h"

using engine::InputEvent;
using engine::MouseButton;
using engine::Vec2;

namespace {

// The editor camera on the main camera of a 25 x 14 grid, with a gizmo camera beside it.
class EditorCameraTest : public EditorWorld {
 protected:
  EditorCameraTest() {
    // The size is set before the first frame because the camera reads its bounds from the grid
    // when it starts.
    grid->SetGridSize(25, 14);
    gizmoCamera = &world.CreateObject("Gizmo Camera").AddComponent<engine::Camera>();
    editorCamera = &camera->Owner().AddComponent<Tesk::MapEditorCamera2D>();
    editorCamera->gizmoCamera = gizmoCamera;
    Frame();
  }

  Vec2 Centre() const { return Vec2(camera->transform().Position()); }
  void Wheel(float notches) {
    Queue(InputEvent::Wheel(notches));
    Frame();
  }
  /// Holds `button` and moves the pointer by `pixels` in the frame after the press.
  void DragBy(MouseButton button, Vec2 pixels) {
    // The pointer is parked in the middle for a frame first, so that the jump there from an
    // earlier position is not taken as part of the drag.
    Queue(InputEvent::Pointer({640, 360}));
    Frame();
    PressMouse(button);
    Frame();
    Queue(InputEvent::Pointer(Vec2{640, 360} + pixels));
    Frame();
    ReleaseMouse(button);
    Frame();
  }

  engine::Camera* gizmoCamera = nullptr;
  Tesk::MapEditorCamera2D* editorCamera = nullptr;
};

TEST_F(EditorCameraTest, TheBoundsComeFromTheGridAtStart) {
  // Half of 25 is 12.5, and the bound drops the fraction.
  EXPECT_EQ(editorCamera->xMin, -12);
  EXPECT_EQ(editorCamera->xMax, 12);
  EXPECT_EQ(editorCamera->yMin, -7);
  EXPECT_EQ(editorCamera->yMax, 7);
}

TEST_F(EditorCameraTest, TheWheelZoomsByAFactorPerNotchBetweenOneAndTwiceTheWholeMap) {
  struct Case {
    float notches;
    float size;
  };
  // 1.75 per notch; the whole 25 x 14 map shows at 12.5 / (16 / 9) * 1.05 = 7.383 (its width decides).
  const Case cases[] = {
      {1, 5 / 1.75f}, {-2, 5 * 1.75f}, {1000, 1}, {-3, 1.75f * 1.75f * 1.75f}, {-100, 14.766f}};
  // Each row starts from the size the last one left: 5 becomes 2.857, two notches out give 8.75, a
  // thousand in stop at 1, three out give 5.359, and a hundred out stop at 2 * 7.383.
  for (const Case& c : cases) {
    Wheel(c.notches);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3) << c.notches;
    EXPECT_EQ(gizmoCamera->orthographicSize, camera->orthographicSize) << c.notches;
  }
}

TEST_F(EditorCameraTest, TheWheelOverTheInterfaceLeavesTheZoomAlone) {
  engine::WorldObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  // A dialog over the left half of the screen, and a label in the right half that takes no pointer.
  engine::CreateElement(world, "Dialog", canvas, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
      .Owner()
      .AddComponent<engine::UiImage>();
  engine::CreateElement(world, "Label", canvas, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
      .Owner()
      .AddComponent<engine::UiImage>()
      .raycastTarget = false;
  struct Case {
    Vec2 pointer;
    float size;
  };
  // The dialog ends at x 640, so 639 is still over it and 641 is not. The last two rows lie over
  // the label, which lets the wheel through, and the second of them zooms on from the first.
  const Case cases[] = {
      {{100, 360}, 5}, {{639, 700}, 5}, {{641, 360}, 5 / 1.75f}, {{1200, 20}, 5 / 1.75f / 1.75f}};
  for (const Case& c : cases) {
    Queue(InputEvent::Pointer(c.pointer));
    Wheel(1);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3) << c.pointer.x << " " << c.pointer.y;
    EXPECT_EQ(gizmoCamera->orthographicSize, camera->orthographicSize);
  }
}

TEST_F(EditorCameraTest, RightAndMiddleDragsPanAgainstThePointer) {
  struct Case {
    MouseButton button;
    Vec2 pixels;
    Vec2 moved;
  };
  // The map follows the pointer: 72 pixels per unit at size 5 on 720 lines.
  const Case cases[] = {{MouseButton::Middle, {144, 0}, {-2, 0}},
                        {MouseButton::Right, {144, 0}, {-2, 0}},
                        {MouseButton::Right, {0, -36}, {0, 0.5f}},
                        {MouseButton::Left, {100, 0}, {0, 0}}};
  for (const Case& c : cases) {
    // Back to the middle, so that each row measures its own drag; the depth of -10 must survive
    // the pan.
    camera->transform().SetPosition({0, 0, -10});
    DragBy(c.button, c.pixels);
    EXPECT_NEAR(Centre().x, c.moved.x, 1e-4) << static_cast<int>(c.button);
    EXPECT_NEAR(Centre().y, c.moved.y, 1e-4) << static_cast<int>(c.button);
    EXPECT_EQ(camera->transform().Position().z, -10);
  }
}

TEST_F(EditorCameraTest, TheCentreNeverLeavesTheBounds) {
  // At 72 pixels per unit this asks for about 28 units right and 42 down, far past both bounds.
  DragBy(MouseButton::Middle, {-2000, 3000});
  EXPECT_EQ(Centre(), Vec2(12, -7));
  // Moved from outside with no drag at all: the bounds are applied each frame, not just while
  // panning.
  camera->transform().SetPosition({-40, 40, -10});
  Frame();
  EXPECT_EQ(Centre(), Vec2(-12, 7));
}

TEST_F(EditorCameraTest, ALookAtGlidesOntoTheTargetInASecond) {
  editorCamera->LookAt({3, 2, 0});
  Frame(25);
  EXPECT_NEAR(Centre().x, 1.5f, 0.1f) << "linear in time";
  EXPECT_NEAR(camera->orthographicSize, 7.5f, 0.2f);
  // One frame more than the second needs, so that the glide has surely ended despite rounding in
  // the summed time.
  Frame(26);
  EXPECT_NEAR(Centre().x, 3, 1e-4);
  EXPECT_NEAR(Centre().y, 2, 1e-4);
  EXPECT_NEAR(camera->orthographicSize, 10, 1e-4);
  EXPECT_EQ(gizmoCamera->orthographicSize, camera->orthographicSize);
}

TEST_F(EditorCameraTest, ALookAtBeyondTheBoundsEndsAtTheEdge) {
  editorCamera->LookAt({100, -3, 0});
  Frame(60);
  EXPECT_NEAR(Centre().x, 12, 1e-4);
  EXPECT_NEAR(Centre().y, -3, 1e-4);
  // A look-at still running would pull the size back to 10 every frame.
  Wheel(1);
  Frame(5);
  EXPECT_NEAR(camera->orthographicSize, 10 / 1.75f, 1e-3);
}

TEST_F(EditorCameraTest, TheWheelKeepsThePointUnderThePointerWhereItWas) {
  const Vec2 pointer{900, 200};
  Queue(InputEvent::Pointer(pointer));
  Frame();
  const engine::Vec3 before = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // Sizes go 5, 2.857, 1.633 and back to 2.857. Comparing with the point taken before the loop
  // would also reveal drift that builds up over several notches.
  for (float notches : {1.0f, 1.0f, -1.0f}) {
    Wheel(notches);
    const engine::Vec3 after = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    EXPECT_NEAR(after.x, before.x, 1e-3) << notches;
    EXPECT_NEAR(after.y, before.y, 1e-3) << notches;
  }
}

TEST_F(EditorCameraTest, ALargeMapGoesFromCloseToWholeInAboutTenNotchesAndHomeFitsIt) {
  grid->SetGridSize(500, 500);
  // The bounds and zoom limits were taken from the 25 x 14 grid at start and have to be read again
  // after the resize.
  editorCamera->UseGridSizeForBounds();
  camera->orthographicSize = 1;
  Queue(InputEvent::Pointer({640, 360}));
  Frame();
  int notches = 0;
  // From size 1, nine notches reach about 154 and ten about 269, so the loop should end at ten.
  // The cap of 20 ends it if the wheel does nothing.
  while (camera->orthographicSize < 250 && notches < 20) {
    Wheel(-1);
    ++notches;
  }
  EXPECT_GE(notches, 9);
  EXPECT_LE(notches, 11);

  camera->transform().SetPosition({120, -80, -10});
  camera->orthographicSize = 3;
  TapKey(engine::KeyCode::Home);
  EXPECT_EQ(Centre(), Vec2(0, 0));
  // On a square map the height decides: half of 500 is 250, more than the 140.6 the width needs on
  // a 16 to 9 screen.
  EXPECT_NEAR(camera->orthographicSize, 250 * 1.05f, 1e-3);
}

TEST_F(EditorCameraTest, SpaceAndALeftDragPan) {
  // Space goes down a frame before the drag starts; a left drag without it leaves the camera where
  // it is.
  PressKey(engine::KeyCode::Space);
  Frame();
  DragBy(MouseButton::Left, {144, 0});
  ReleaseKey(engine::KeyCode::Space);
  Frame();
  EXPECT_NEAR(Centre().x, -2, 1e-4);
}

}  // namespace
