/*
 * Checks how diamonds name themselves and who may take them. Plain bodies with a character type
 * are moved onto a placed diamond, and the score, the log, the sprites and the burst object show
 * whether it was taken.
 */
#include "gameplay/diamond.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/meko_character_type.h"
#include "tests/gameplay/elements/element_world.h"

namespace {

class DiamondTest : public ElementWorld {
 protected:
  engine::WorldObject& Character(CharacterType type, engine::Vec3 position) {
    engine::WorldObject& o = Body(type == CharacterType::Pyrok ? "Pyrok" : "Vodrin", position, "Player");
    o.AddComponent<Meko_characterType>().thisCharacterType = type;
    return o;
  }
};

TEST_F(DiamondTest, NamesItselfAfterItsPositionWithTheLetterOfItsCharacter) {
  const struct {
    const char* path;
    engine::Vec3 position;
    const char* name;
  } cases[] = {
      {"Diamonds/RedDiamond", {-3.25f, 17.8f, 0}, "R31"},
      {"Diamonds/BlueDiamond", {12.3f, 0.5f, 0}, "B10"},
  };
  // The name is the letter plus the first digit of each coordinate, sign and fraction dropped:
  // -3.25 and 17.8 give 3 and 1, while 12.3 and 0.5 give 1 and 0.
  for (const auto& c : cases) {
    engine::WorldObject& diamond = Place(c.path, c.position);
    RunFrames(1);
    EXPECT_EQ(diamond.Name(), c.name);
  }
}

TEST_F(DiamondTest, OnlyItsOwnCharacterTakesItAndOnlyOnce) {
  engine::LogCapture log;
  MultiplayerHandler& handler = Handler();
  engine::WorldObject& diamond = Place("Diamonds/BlueDiamond", {2.5f, 1.5f, 0});
  engine::WorldObject& pyrok = Character(CharacterType::Pyrok, {-5, 1.5f, 0});
  engine::WorldObject& vodrin = Character(CharacterType::Vodrin, {-8, 1.5f, 0});
  RunFrames(2);

  pyrok.transform().SetPosition({2.5f, 1.5f, 0});
  RunFrames(5);
  // The score is still 100 after the wrong character's touch; the right one then raises it by 100,
  // once, however long it stays.
  EXPECT_EQ(handler.currentScore, 100);
  EXPECT_FALSE(diamond.GetComponentsInChildren<engine::SpriteRenderer>().empty());

  pyrok.transform().SetPosition({-5, 1.5f, 0});
  vodrin.transform().SetPosition({2.5f, 1.5f, 0});
  RunFrames(20);  // Vodrin stays on it
  EXPECT_EQ(handler.currentScore, 200);
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "playVfx Triggered "), 1);
  // The sprites go at once, while the diamond object itself still exists for a while.
  EXPECT_TRUE(diamond.GetComponentsInChildren<engine::SpriteRenderer>().empty());
  EXPECT_NE(world.FindObjectByName("DiamondBurst"), nullptr);

  RunFrames(150);  // 3 s after it was taken
  // B21 is the name this diamond gave itself at (2.5, 1.5), so finding nothing means it was
  // destroyed.
  EXPECT_EQ(world.FindObjectByName("B21"), nullptr);
  EXPECT_EQ(world.FindObjectByName("DiamondBurst"), nullptr);
  EXPECT_EQ(handler.currentScore, 200);
}

}  // namespace
