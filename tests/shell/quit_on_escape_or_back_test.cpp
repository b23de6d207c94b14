/*
 * Checks that the back key, which arrives as Escape, requests a quit in the frame it goes down.
 * Scripted input drives a world frame by frame, and the result is read from a request flag that
 * lies outside the world, so each case has to clear that flag before it starts.
 */
#include "shell/quit_on_escape_or_back.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/application_quit.h"

namespace {

using engine::KeyCode;

struct QuitCase {
  const char* name;
  engine::ScriptedInput script;
  bool quits;
};

TEST(QuitOnEscapeOrBack, TheBackKeyAsksTheProgramToQuit) {
  const QuitCase cases[] = {
      {.name = "escape pressed",
       .script = engine::ScriptedInput().PressKey(2, KeyCode::Escape),
       .quits = true},
      {.name = "escape pressed and released in one frame",
       .script = engine::ScriptedInput().PressKey(2, KeyCode::Escape).ReleaseKey(2, KeyCode::Escape),
       .quits = true},
      {.name = "another key", .script = engine::ScriptedInput().PressKey(2, KeyCode::Space), .quits = false},
      {.name = "no key", .script = engine::ScriptedInput(), .quits = false},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag outlives the world of the previous case, so a quit from there would fail the check
    // made before the key.
    engine::ClearApplicationQuitRequest();
    engine::World world;
    world.GetSystem<engine::InputSystem>().SetSource(std::make_unique<engine::ScriptedInput>(c.script));
    world.CreateObject("Quit").AddComponent<QuitOnEscapeOrBack>();

    // Frames count from zero: frames 0 and 1 run here, and the scripted key at frame 2 falls into
    // the next loop.
    for (int frame = 0; frame < 2; ++frame) world.RunFrame(0.02);
    EXPECT_FALSE(engine::ApplicationQuitRequested()) << "nothing before the key";
    for (int frame = 2; frame < 4; ++frame) world.RunFrame(0.02);
    EXPECT_EQ(engine::ApplicationQuitRequested(), c.quits);
  }
  // Leaves no request behind for other tests in the same program.
  engine::ClearApplicationQuitRequest();
}

}  // namespace
