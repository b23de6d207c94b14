/*
 * Checks zooming, panning and gliding of the editor camera with queued input and no window. The
 * camera component takes its limits from the grid when it starts, so the grid must have its size
 * before the first frame. After that each frame turns wheel and drag input into changes of size
 * and position, holds the centre inside the limits and gives the gizmo camera the same size. A
 * look-at takes over both position and size until it has finished.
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
  // The order matters: the grid is sized and the gizmo camera assigned before the frame that
  // starts the component.
  EditorCameraTest() {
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
    // The pointer is brought to its starting place in a frame of its own, so that this jump is not
    // counted as part of the drag.
    Queue(InputEvent::Pointer({640, 360}));
    Frame();
    PressMouse(button);
    Frame();
    Queue(InputEvent::Pointer(Vec2{640, 360} + pixels));
    Frame();
    ReleaseMouse(button);
    Frame();
  }

  // Both components belong to objects of the world, so these are plain pointers for reading them.
  engine::Camera* gizmoCamera = nullptr;
  Tesk::MapEditorCamera2D* editorCamera = nullptr;
};

TEST_F(EditorCameraTest, TheBoundsComeFromTheGridAtStart) {
  // Half of 25 is 12.5 and the limit is the whole number 12; half of 14 is 7 exactly.
  EXPECT_EQ(editorCamera->xMin, -12);
  EXPECT_EQ(editorCamera->xMax, 12);
  EXPECT_EQ(editorCamera->yMin, -7);
  EXPECT_EQ(editorCamera->yMax, 7);
}

TEST_F(EditorCameraTest, TheWheelZoomsNoCloserThanOneAndWithoutLimitOutwards) {
  struct Case {
    float notches;
    float size;
  };
  // 0.1 axis units per notch, 0.3 of size per unit.
  const Case cases[] = {{10, 4.7f}, {1000, 1}, {-10, 1.3f}, {-10000, 301.3f}};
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
  // The dialog's edge is at x = 640, so 639 is over it and 641 is not. The two pointers on the
  // right both zoom, one after the other, from 5 to 4.7 and then 4.4.
  const Case cases[] = {{{100, 360}, 5}, {{639, 700}, 5}, {{641, 360}, 4.7f}, {{1200, 20}, 4.4f}};
  for (const Case& c : cases) {
    Queue(InputEvent::Pointer(c.pointer));
    Wheel(10);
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
  // 0.1 axis units per pixel, 0.3 world units per unit.
  const Case cases[] = {{MouseButton::Middle, {100, 0}, {-3, 0}},
                        {MouseButton::Right, {100, 0}, {-3, 0}},
                        {MouseButton::Right, {0, -50}, {0, 1.5f}},
                        {MouseButton::Left, {100, 0}, {0, 0}}};
  for (const Case& c : cases) {
    // Back to the middle, so each case is measured on its own; the z of -10 must survive the drag.
    camera->transform().SetPosition({0, 0, -10});
    DragBy(c.button, c.pixels);
    EXPECT_NEAR(Centre().x, c.moved.x, 1e-4) << static_cast<int>(c.button);
    EXPECT_NEAR(Centre().y, c.moved.y, 1e-4) << static_cast<int>(c.button);
    EXPECT_EQ(camera->transform().Position().z, -10);
  }
}

TEST_F(EditorCameraTest, TheCentreNeverLeavesTheBounds) {
  // Without limits this drag would move the centre by 60 and -90, so it ends in the corner at (12,
  // -7).
  DragBy(MouseButton::Middle, {-2000, 3000});
  EXPECT_EQ(Centre(), Vec2(12, -7));
  // The limits are applied in each frame and not just while dragging, so a position set from
  // outside is pulled back too.
  camera->transform().SetPosition({-40, 40, -10});
  Frame();
  EXPECT_EQ(Centre(), Vec2(-12, 7));
}

TEST_F(EditorCameraTest, ALookAtGlidesOntoTheTargetInASecond) {
  editorCamera->LookAt({3, 2, 0});
  // About half of the glide: x is halfway to 3 and the size halfway from 5 to 10.
  Frame(25);
  EXPECT_NEAR(Centre().x, 1.5f, 0.1f) << "linear in time";
  EXPECT_NEAR(camera->orthographicSize, 7.5f, 0.2f);
  // One frame more than the other half, so the glide has surely ended and the values are exact.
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
  Wheel(20);
  Frame(5);
  // From 10, 20 notches take off 0.6, and five more frames leave the result alone.
  EXPECT_NEAR(camera->orthographicSize, 9.4f, 1e-3);
}

}  // namespace
