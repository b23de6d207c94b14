/*
 * Checks which bodies a fluid pool kills. Bodies start above a pool and are then moved into it,
 * and a subscription to the level-ended event records the outcome. The first test runs each
 * character against its own and foreign fluids; the second uses bodies that have no movement
 * controller.
 */
#include "gameplay/fluid_controller.h"

#include <optional>

#include "gameplay/meko_character_type.h"
#include "gameplay/meko_game_events.h"
#include "gameplay/player_movement_controller.h"
#include "tests/gameplay/elements/element_world.h"

namespace {

class FluidTest : public ElementWorld {
 protected:
  FluidTest() {
    Meko_gameEvents::Of(world).OnLevelActualEnded.Subscribe(
        engine::EventHandler<levelEndType>::Of(this, [this](levelEndType endType) { ended = endType; }));
  }

  // Empty means the level has not ended, which is the expected result for a body that survives.
  std::optional<levelEndType> ended;
};

TEST_F(FluidTest, KillsTheLocalCharacterUnlessTheFluidIsItsOwn) {
  const struct {
    const char* pool;
    CharacterType character;
    bool dies;
  } cases[] = {
      {"Fluids/FirePool1", CharacterType::Pyrok, false},  {"Fluids/WaterPool2", CharacterType::Pyrok, true},
      {"Fluids/PoisonPool3", CharacterType::Pyrok, true}, {"Fluids/WaterPool1", CharacterType::Vodrin, false},
      {"Fluids/FirePool3", CharacterType::Vodrin, true},  {"Fluids/PoisonPool1", CharacterType::Vodrin, true},
  };
  MultiplayerHandler& handler = Handler();
  handler._isSinglePlayer = true;
  float x = 0;
  for (const auto& c : cases) {
    // One fixture serves all the cases, so an ending left from the last one would count for this
    // one.
    ended.reset();
    handler.myCharacter = static_cast<int>(c.character);
    Place(c.pool, {x, 0.5f, 0});
    engine::WorldObject& local = Body("Local", {x, 5, 0}, "Player", {0.6f, 0.6f});
    local.AddComponent<Meko_characterType>().thisCharacterType = c.character;
    // This component sets the local character apart; the replica in the next test has the tag and
    // type but not this.
    local.AddComponent<PlayerMovementController>();
    RunFrames(2);
    local.transform().SetPosition({x, 0.4f, 0});
    RunFrames(3);
    EXPECT_EQ(ended.has_value(), c.dies) << c.pool << " with character " << handler.myCharacter;
    if (c.dies) {
      EXPECT_EQ(ended, levelEndType::localPlayerLostGame) << c.pool;
    }
    // Keeps each new pool well away from the earlier ones and the bodies left in them.
    x += 10;
  }
}

TEST_F(FluidTest, ThePeersReplicaAndOtherBodiesPassUnharmed) {
  MultiplayerHandler& handler = Handler();
  handler.myCharacter = 0;
  Place("Fluids/WaterPool1", {0, 0.5f, 0});
  engine::WorldObject& replica = Body("Peer", {0, 5, 0}, "Player", {0.6f, 0.6f});
  // Water kills a local Pyrok in the table above, so survival here comes from being a replica and
  // not from the fluid.
  replica.AddComponent<Meko_characterType>().thisCharacterType = CharacterType::Pyrok;
  engine::WorldObject& box = Body("Box", {3, 5, 0});
  RunFrames(2);
  replica.transform().SetPosition({0, 0.4f, 0});
  box.transform().SetPosition({0.2f, 0.4f, 0});
  RunFrames(3);
  EXPECT_FALSE(ended.has_value());
}

}  // namespace
