#pragma once
// A headless editor: the map runtime on the shipped templates, a main camera at (0, 0, -10) of size 5 on a
// 1280 x 720 output (72 pixels per unit, the origin at the screen centre), a 10 x 10 grid centred on the
// origin, the input manager, and scripted input. Each Frame() runs one 0.02 s frame (one physics step) with
// the events queued for it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/grid2d.h"
#include "editor/input_manager.h"
#include "editor/obstruction2d.h"
#include "editor/placement_obstruction2d.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "tests/map/map_test_world.h"

class EditorWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  EditorWorld() : world(*map.world) {
    engine::WorldObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    grid = world.Instantiate(*map.store.LoadTemplate("MapEditor/Grid2D")).GetComponent<Tesk::Grid2D>();
    grid->SetGridSize(10, 10);
    input = &world.CreateObject("InputManager").AddComponent<Tesk::InputManager>();
    auto source = std::make_unique<engine::ScriptedInput>();
    script = source.get();
    world.GetSystem<engine::InputSystem>().SetSource(std::move(source));
    Frame();
  }

  Tesk::QuillMapEditor& editor() { return map.editor(); }
  engine::WorldObject& root() { return map.root(); }

  /// Runs `count` frames with what was queued for the first of them.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  // Events for the next frame.
  void Queue(engine::InputEvent e) { script->At(script->FramesTaken(), std::move(e)); }
  void PointAt(engine::Vec2 worldPoint) {
    const engine::Vec3 screen = camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
    Queue(engine::InputEvent::Pointer({screen.x, screen.y}));
  }
  void PressMouse(engine::MouseButton b = engine::MouseButton::Left) {
    Queue(engine::InputEvent::MouseDown(b));
  }
  void ReleaseMouse(engine::MouseButton b = engine::MouseButton::Left) {
    Queue(engine::InputEvent::MouseUp(b));
  }
  void PressKey(engine::KeyCode k) { Queue(engine::InputEvent::KeyDown(k)); }
  void ReleaseKey(engine::KeyCode k) { Queue(engine::InputEvent::KeyUp(k)); }

  /// Points at `worldPoint`, lets the checkers see it, then clicks there (press and release in two frames).
  void ClickAt(engine::Vec2 worldPoint) {
    PointAt(worldPoint);
    Frame(3);
    PressMouse();
    Frame();
    ReleaseMouse();
    Frame();
  }
  /// Presses and releases a key over two frames.
  void TapKey(engine::KeyCode k) {
    PressKey(k);
    Frame();
    ReleaseKey(k);
    Frame();
  }

  /// The placed objects under the map root, by name.
  int CountPlaced(const std::string& name) {
    int n = 0;
    for (engine::WorldObject* o : root().transform().Children())
      if (o->Name() == name && !o->IsDestroyPending()) ++n;
    return n;
  }
  engine::WorldObject* PlacedAt(engine::Vec2 p) {
    for (engine::WorldObject* o : root().transform().Children())
      if (!o->IsDestroyPending() && glm::distance(engine::Vec2(o->transform().Position()), p) < 1e-3f)
        return o;
    return nullptr;
  }
  static float ZDegrees(const engine::WorldObject& o) { return o.transform().EulerAngles().z; }

  maptest::MapWorld map;
  engine::World& world;
  engine::Camera* camera = nullptr;
  Tesk::Grid2D* grid = nullptr;
  Tesk::InputManager* input = nullptr;
  engine::ScriptedInput* script = nullptr;
};
