#pragma once
// A real window (SDL's offscreen driver) with an empty canvas attached, driven frame by frame through the
// window's own event pump: for UI tests that must see SDL events as a player's arrive.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/scenes/game_window.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace confluence {

class UiWindowTest : public ::testing::Test {
 protected:
  /// Opens the window and makes the canvas; a test's own SetUp builds its elements on it, then Attach().
  void OpenWindowWithCanvas() {
    WindowOptions options;
    options.vsync = false;
    std::string error;
    window = GameWindow::Open(options, error);
    ASSERT_TRUE(window) << error;
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
  }
  void Attach() {
    window->Attach(world);
    Frame();
  }
  void TearDown() override {
    if (window) window->Detach(world);
  }

  void Frame() {
    window->PumpEvents(world);
    world.RunFrame(1.0 / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  std::unique_ptr<GameWindow> window;
  engine::World world;
  engine::WorldObject* canvas = nullptr;
};

}  // namespace confluence
