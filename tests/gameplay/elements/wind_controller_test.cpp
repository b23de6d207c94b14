#include "gameplay/wind_controller.h"

#include "tests/gameplay/elements/element_world.h"

namespace {

class WindTest : public ElementWorld {
 protected:
  // A change is seen in the reports of the step it happens in, and a push asked for in that step's
  // reports still acts in the next one.
  static constexpr int kSettleFrames = 2;

  static float RiseSpeed(engine::WorldObject& o) {
    return o.GetComponent<engine::Rigidbody2D>()->Velocity().y;
  }

  /// A shipped zone made gentle, so that bodies without gravity stay inside while a test watches them.
  engine::WorldObject& GentleZone(const std::string& path, engine::Vec3 position) {
    engine::WorldObject& zone = Place(path, position);
    ComponentOf<WindController>(zone).windForce = 5;
    return zone;
  }
};

// A two-cell-wide upward zone over (-1..1, -2..2); bodies without gravity wait beside it and step in.
TEST_F(WindTest, PushesOnlyTheLastCharacterThatEnteredUntilABoxEnters) {
  GentleZone("Wind/WindUpWide", {0, 0, 0});
  engine::WorldObject& first = Body("First", {-6, -1, 0}, "Player", {0.4f, 0.4f});
  engine::WorldObject& second = Body("Second", {-8, -1, 0}, "Player", {0.4f, 0.4f});
  engine::WorldObject& box = Body("Box", {-10, -1, 0}, "Untagged", {0.4f, 0.4f});
  RunFrames(2);

  first.transform().SetPosition({-0.6f, -1.5f, 0});
  RunFrames(5);
  const float firstSpeed = RiseSpeed(first);
  EXPECT_GT(firstSpeed, 0);

  second.transform().SetPosition({0, -1.5f, 0});
  RunFrames(kSettleFrames);
  const float firstAfterSecond = RiseSpeed(first);
  const float secondSpeed = RiseSpeed(second);
  RunFrames(5);
  EXPECT_NEAR(RiseSpeed(first), firstAfterSecond, 1e-3) << "the first character is no longer pushed";
  EXPECT_GT(RiseSpeed(second), secondSpeed);

  box.transform().SetPosition({0.6f, -1.5f, 0});
  RunFrames(kSettleFrames);
  const float secondAfterBox = RiseSpeed(second);
  RunFrames(5);
  EXPECT_NEAR(RiseSpeed(second), secondAfterBox, 1e-3) << "a box entering ends the push";
  EXPECT_NEAR(RiseSpeed(first), firstAfterSecond, 1e-3);
  EXPECT_NEAR(RiseSpeed(box), 0, 1e-3);
}

TEST_F(WindTest, AnyBodyLeavingEndsThePushUntilACharacterEntersAgain) {
  GentleZone("Wind/WindUpWide", {0, 0, 0});
  engine::WorldObject& character = Body("Character", {-6, -1, 0}, "Player", {0.4f, 0.4f});
  engine::WorldObject& box = Body("Box", {0.6f, -1.5f, 0}, "Untagged", {0.4f, 0.4f});
  RunFrames(2);
  character.transform().SetPosition({-0.6f, -1.5f, 0});
  RunFrames(3);
  box.transform().SetPosition({10, -1.5f, 0});
  RunFrames(kSettleFrames);
  const float speed = RiseSpeed(character);
  RunFrames(5);
  EXPECT_NEAR(RiseSpeed(character), speed, 1e-3);

  character.transform().SetPosition({-6, -1.5f, 0});
  RunFrames(1);
  character.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  character.transform().SetPosition({-0.6f, -1.5f, 0});
  RunFrames(3);
  EXPECT_GT(RiseSpeed(character), 0);
}

TEST_F(WindTest, ACharacterIsOneBodyHoweverManyOfItsCollidersAreInTheZone) {
  GentleZone("Wind/WindUp", {-5.5f, 0, 0});
  GentleZone("Wind/WindUp", {5.5f, 0, 0});
  engine::WorldObject& plain = Body("Plain", {-10, -1, 0}, "Player", {0.4f, 0.4f});
  engine::WorldObject& withFeet = Body("WithFeet", {10, -1, 0}, "Player", {0.4f, 0.4f});
  engine::WorldObject& feet = world.CreateObject("Feet", &withFeet);
  feet.transform().SetLocalPosition({0, -0.2f, 0});
  auto& sensor = feet.AddComponent<engine::BoxCollider2D>();
  sensor.SetSize({0.3f, 0.1f});
  sensor.SetIsTrigger(true);
  RunFrames(2);
  plain.transform().SetPosition({-5.5f, -1.5f, 0});
  withFeet.transform().SetPosition({5.5f, -1.5f, 0});
  RunFrames(6);
  EXPECT_GT(RiseSpeed(plain), 0);
  EXPECT_NEAR(RiseSpeed(withFeet), RiseSpeed(plain), 1e-3);
}

// The shipped zone against the shipped character's weight: it carries the character up from the floor.
TEST_F(WindTest, TheShippedZoneLiftsTheShippedCharacter) {
  Wall({0, -0.5f, 0}, {20, 1});
  Place("Wind/WindUp", {0.5f, 2, 0});
  engine::WorldObject& pyrok = world.Instantiate(Template("Characters/Pyrok"), {-3, 0.3f, 0});
  RunFrames(5);
  pyrok.transform().SetPosition({0.5f, 0.3f, 0});
  RunFrames(15);
  EXPECT_GT(pyrok.transform().Position().y, 1);
}

}  // namespace
