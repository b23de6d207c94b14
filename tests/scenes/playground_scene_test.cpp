// The Playground scene headless: its map loads whole in play mode, both characters stand at the map's
// start objects with Pyrok under control, and the keyboard plays: Right runs, Tab switches characters.

#include "apps/scenes/playground_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/paths.h"
#include "gameplay/meko_character_type.h"
#include "session/multiplayer_handler.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class PlaygroundSceneTest : public ::testing::Test {
 protected:
  PlaygroundSceneTest() : store((engine::ContentFolder() / "Resources").string()) {
    world.SetResources(&store);
    // Frames 0-1 settle the load; Right is held for frames 2-21; Tab is pressed in frame 30.
    auto script = std::make_unique<engine::ScriptedInput>();
    script->HoldKey(2, 22, engine::KeyCode::RightArrow).HoldKey(30, 31, engine::KeyCode::Tab);
    world.GetSystem<engine::InputSystem>().SetSource(std::move(script));
    confluence::BuildPlaygroundScene(world);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  MultiplayerHandler& Handler() { return *MultiplayerHandler::instance(world); }
  CharacterType Controlled() {
    return Handler().ThisPlayer->GetComponent<Meko_characterType>()->thisCharacterType;
  }

  engine::LogCapture log;
  engine::ResourceStore store;
  engine::World world;
};

TEST_F(PlaygroundSceneTest, TheMapLoadsAndBothCharactersStartAtTheMapsStartObjects) {
  RunFrames(2);
  ASSERT_TRUE(Handler().ThisPlayer);
  ASSERT_TRUE(Handler().PeerPlayer);
  EXPECT_EQ(Controlled(), CharacterType::Pyrok);
  EXPECT_NEAR(Handler().ThisPlayer->transform().Position().x, -27.5f, 0.01f);
  EXPECT_NEAR(Handler().PeerPlayer->transform().Position().x, -26.5f, 0.01f);
  EXPECT_EQ(world.FindObjectByName("Start_Pyrok"), nullptr) << "the start objects make way";
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

TEST_F(PlaygroundSceneTest, TheKeyboardRunsTheControlledCharacterAndTabSwitches) {
  RunFrames(2);
  const float startX = Handler().ThisPlayer->transform().Position().x;
  RunFrames(22);
  EXPECT_GT(Handler().ThisPlayer->transform().Position().x, startX + 1);
  EXPECT_EQ(Controlled(), CharacterType::Pyrok);
  RunFrames(10);
  EXPECT_EQ(Controlled(), CharacterType::Vodrin);
}

}  // namespace
