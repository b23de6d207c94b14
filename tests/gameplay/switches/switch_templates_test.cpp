/*
 * Checks the shipped templates of levers, pushers, doors, platforms, gates, sliders and their
 * mirrors, first as data and then at work in a small scene. Place() puts a template into the world
 * under the name a level would give it, and that name carries the key or colour that ties a switch
 * to what it moves. The scene tests then run frames so that components start, physics settles and
 * moving parts arrive, before they read positions, flags or sent announcements.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/obstruction2d.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "gameplay/handle_manager.h"
#include "gameplay/light_ray.h"
#include "gameplay/player_movement_controller.h"
#include "gameplay/slider_controller.h"
#include "gameplay/slider_mirror_controller.h"
#include "tests/gameplay/switches/switch_world.h"

namespace {

// The groups whose templates must each have a footprint and an icon. A new group is covered by the
// first test once it is listed here.
const char* const kGroups[] = {"Lever", "Pushover", "Door", "Platform", "Gate", "Slider", "SliderMirror"};
// The keys that LinkKeyOf() may give for a lever, pusher, door or platform. A template with a new
// key fails the link test until the key is added here and has all five templates.
const std::set<std::string> kLinkKeys = {"Red", "Green", "Blue", "Yellow"};

class SwitchTemplatesTest : public SwitchWorld {
 protected:
  /// An object as a level holds it: named "<Group>_<Template>", and without the editor's footprint.
  engine::WorldObject& Place(const std::string& group, const std::string& name, engine::Vec2 at) {
    engine::WorldObject& o = world.Instantiate(Template(group + "/" + name), {at.x, at.y, 0});
    // The name is set after instantiation because links are read from it: group "Lever" and
    // template "Yellow" give "Lever_Yellow", the same text that the lever later announces.
    o.SetName(group + "_" + name);
    if (auto* footprint = o.GetComponent<Tesk::Obstruction2D>()) {
      // The collider is reached through the footprint, so it is destroyed first. Left in place, it
      // would be a second box around the object that a loaded level does not have.
      if (footprint->boxCollider) world.Destroy(*footprint->boxCollider);
      world.Destroy(*footprint);
    }
    return o;
  }

  engine::WorldObject& Floor(float y) {
    engine::WorldObject& floor = At("Floor", {0, y});
    Box(floor, {40, 1}, false);
    return floor;
  }
};

TEST_F(SwitchTemplatesTest, EveryTemplateLoadsWithAFootprintAndA64PixelIcon) {
  // The capture starts before any template is loaded, so messages from loading and instantiating
  // count as well as those from the two frames at the end.
  engine::LogCapture log;
  for (const char* group : kGroups) {
    const auto templates = store.LoadAllTemplates(group);
    EXPECT_FALSE(templates.empty()) << group;
    for (const engine::ObjectTemplate* t : templates) {
      SCOPED_TRACE(t->Path());
      engine::WorldObject& o = world.Instantiate(*t);
      const auto* footprint = o.GetComponent<Tesk::Obstruction2D>();
      // An assertion and not an expectation, since the next lines read through the pointer. The
      // same holds for the icon below.
      ASSERT_NE(footprint, nullptr);
      EXPECT_GE(footprint->sizeX, 1);
      EXPECT_GE(footprint->sizeY, 1);
      const auto icon = store.LoadImage(std::string(group) + "/PrefabIcons/" + t->Name());
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->width, 64);
      EXPECT_EQ(icon->height, 64);
    }
  }
  RunFrames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SwitchTemplatesTest, EveryLinkKeyHasALeverAPusherADoorAPlatformAndAnOpenPoseMarker) {
  for (const std::string& key : kLinkKeys) {
    SCOPED_TRACE(key);
    struct Expect {
      std::string group, name;
    };
    // The marker is a template of the Door group, also for platforms. Its name, such as
    // "Door_Red_Active", must still give the key "Red", so LinkKeyOf() has to leave the ending
    // out.
    for (const Expect& e : {Expect{"Lever", key}, Expect{"Pushover", key}, Expect{"Door", key},
                            Expect{"Platform", key}, Expect{"Door", key + "_Active"}}) {
      engine::WorldObject& o = Place(e.group, e.name, {0, 0});
      EXPECT_EQ(LinkKeyOf(o.Name()), key) << o.Name();
    }
  }
  // The check the other way round: no template in these groups, markers included, may have a key
  // outside kLinkKeys, as nothing would be sure to pair with it.
  for (const char* group : {"Lever", "Pushover", "Door", "Platform"})
    for (const engine::ObjectTemplate* t : store.LoadAllTemplates(group))
      EXPECT_TRUE(kLinkKeys.count(std::string(LinkKeyOf(std::string(group) + "_" + t->Name()))))
          << t->Path() << " carries no link key";
}

TEST_F(SwitchTemplatesTest, ExitGatesBelongToTheCharacterTheirNameSelects) {
  struct Case {
    const char* name;
    CharacterType owner;
  };
  // Only the gate's name differs between the cases, and the owner is read straight after placing,
  // without a frame in between. It must therefore be known by then.
  for (const Case& c : {Case{"Red", CharacterType::Pyrok}, Case{"Blue", CharacterType::Vodrin}}) {
    engine::WorldObject& gate = Place("Gate", c.name, {0, 0});
    EXPECT_EQ(ComponentOf<GateController>(gate).thisGatesCharacterType, c.owner) << c.name;
  }
}

TEST_F(SwitchTemplatesTest, APlacedLeverOpensThePlacedDoorOfItsKeyOnToItsMarker) {
  Floor(-1);
  engine::WorldObject& door = Place("Door", "Yellow", {6, 1});
  Place("Door", "Yellow_Active", {6, 4});
  Place("Lever", "Yellow", {0, 0});
  // The character starts 3 units from the lever and is moved to it after the first frame, so the
  // contact begins when the lever and the door have already started.
  engine::WorldObject& pyrok = LocalCharacter({3, 0});
  RunFrames(1);
  Teleport(pyrok, {0.6f, 0});
  RunFrames(30);
  RunFrames(300);
  // The door goes from y 1 to its marker's y 4. The whole list of announcements is compared, so a
  // second one, for the door or for a repeated contact, would fail the test.
  EXPECT_NEAR(door.transform().Position().y, 4, 1e-2);
  EXPECT_EQ(link.sent, (std::vector<Announcement>{{PeerAction::SwitchActivated, "Lever_Yellow"}}));
}

TEST_F(SwitchTemplatesTest, APlacedBoxHoldsAPlacedPusherDownAndThePlatformOpens) {
  Floor(-1);
  engine::WorldObject& platform = Place("Platform", "Green", {6, 1});
  // Set 3 units to the side of the platform and at the same height, so the opening shows in x. The
  // lever test covers a move in y.
  Place("Door", "Green_Active", {9, 1});
  engine::WorldObject& pusher = Place("Pushover", "Green", {0, 0});
  world.Instantiate(Template("Movables/Box"), {0, 0.5f, 0}).SetName("Movables_Box");
  RunFrames(300);
  // Read after 300 frames with the box still lying there, so it proves that the plate is held down
  // and not just pressed once.
  EXPECT_TRUE(ComponentOf<PushoverController>(pusher).activated);
  EXPECT_NEAR(platform.transform().Position().x, 9, 1e-2);
}

TEST_F(SwitchTemplatesTest, ACharacterWalkingAlongTheFloorCrossesAPlacedPlateAndPressesItOnTheWay) {
  // A plate lies flat on the floor: nothing of it may stand up as a step that stops a character's feet.
  Floor(-1);
  engine::WorldObject& pusher = Place("Pushover", "Red", {0, 0});
  engine::WorldObject& pyrok = world.Instantiate(Template("Characters/Pyrok"), {-3, -0.15f, 0});
  RunFrames(25);
  ComponentOf<PlayerMovementController>(pyrok).RightInputActive();
  bool pressed = false;
  RunUntil(
      [&] {
        // Latched in every check, because the plate may be released again by the time the
        // character is past x 3. Reading activated only at the end could miss the press.
        pressed = pressed || ComponentOf<PushoverController>(pusher).activated;
        return pyrok.transform().Position().x > 3;
      },
      120);
  EXPECT_GT(pyrok.transform().Position().x, 3) << "the plate stopped the character";
  EXPECT_TRUE(pressed);
}

TEST_F(SwitchTemplatesTest, VodrinStandingInThePlacedBlueGateOpensIt) {
  Floor(-1.5f);
  Place("Gate", "Blue", {0, 0});
  engine::WorldObject& vodrin = Character(CharacterType::Vodrin, {3, 0});
  RunFrames(1);
  Teleport(vodrin, {0, -0.5f});
  RunFrames(5);
  EXPECT_TRUE(handler->BlueGateOpened);
}

// The shipped character counts as in its gate however it came in: also when it dropped in from above
// and its feet sensor went on down through the bottom of the gate (standing, the sensor is below it).
TEST_F(SwitchTemplatesTest, VodrinStandingInTheBlueGateCountsHoweverHeCameIn) {
  const struct {
    const char* how;
    engine::Vec2 from;
    bool jumps;
  } cases[] = {
      {"dropped in", {0, 3}, false}, {"jumped in", {-2.5f, -0.7f}, true}, {"walked in", {-3, -0.7f}, false}};
  Floor(-1.5f);
  Place("Gate", "Blue", {0, 0});
  // All three cases share one gate, so each has to leave it closed for the next. That is why the
  // character is destroyed and the flag checked at the end of the pass.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.how);
    engine::WorldObject& vodrin = world.Instantiate(Template("Characters/Vodrin"), {k.from.x, k.from.y, 0});
    auto& controller = ComponentOf<PlayerMovementController>(vodrin);
    RunFrames(10);
    if (k.from.x < 0) controller.RightInputActive();
    if (k.jumps) controller.JumpInputActive();
    for (int i = 0; i < 120; ++i) {
      // The walk ends just before the centre, and the assertion below allows 0.3 to either side
      // for the way it still slides. The loop goes on for its full 120 frames, which gives a jump
      // or a fall time to end.
      if (vodrin.transform().Position().x > -0.1f) controller.RightInputStop();
      RunFrames(1);
    }
    controller.JumpInputStop();
    RunFrames(25);
    ASSERT_NEAR(vodrin.transform().Position().x, 0, 0.3f) << "stands in the gate";
    EXPECT_TRUE(handler->BlueGateOpened);
    world.DestroyImmediate(vodrin);
    RunFrames(3);
    EXPECT_FALSE(handler->BlueGateOpened) << "gone again";
  }
}

TEST_F(SwitchTemplatesTest, PushingAPlacedSlidersHandleTurnsTheMirrorOfItsColour) {
  Floor(-1);
  engine::WorldObject& slider = Place("Slider", "Purple", {0, 0});
  engine::WorldObject& mirror = Place("SliderMirror", "Purple", {0, 5});
  // Placed after the purple mirror on purpose: a slider that took the last mirror regardless of
  // colour would pick this one.
  Place("SliderMirror", "White", {3, 5});
  RunFrames(1);
  auto& controller = ComponentOf<SliderController>(slider);
  engine::WorldObject* plank = ComponentOf<SliderMirrorController>(mirror).rotatableMirrorTrns.Get();
  ASSERT_NE(plank, nullptr);
  EXPECT_TRUE(plank->CompareTag("Mirror"));
  ASSERT_EQ(controller.rotatableMirrorTrns.Get(), plank);
  engine::WorldObject* handle = controller.sliderHandleTrns.Get();
  ASSERT_NE(handle, nullptr);
  EXPECT_NE(handle->GetComponent<HandleManager>(), nullptr);

  // A push to the right: the handle runs along its rail to the stop at the end.
  handle->GetComponent<engine::Rigidbody2D>()->SetVelocity({40, 0});
  RunFrames(100);
  const float x = handle->transform().LocalPosition().x;
  EXPECT_GT(x, 5.5f);
  EXPECT_LT(x, 6.5f);
  EXPECT_NEAR(handle->transform().LocalPosition().y, -0.04f, 0.05f) << "the handle stays on its rail";
  // No starting angle is added here, so the shipped mirror has to start at 0. At 22.5 degrees a
  // unit, the lower limit of x 5.5 already gives 123.75, which is why the angle must exceed 120.
  EXPECT_NEAR(plank->transform().EulerAngles().z, engine::NormalizeDegrees(controller.currAngle), 1e-3);
  EXPECT_GT(controller.currAngle, 120);
}

TEST_F(SwitchTemplatesTest, ASliderTurnsTheLightBeamItsMirrorReflects) {
  engine::WorldObject& source = Place("Light", "LightSourceRight", {-5, 5});
  Place("SliderMirror", "Red", {0, 5});
  engine::WorldObject& slider = Place("Slider", "Red", {0, -5});
  RunFrames(1);
  engine::WorldObject* handle = ComponentOf<SliderController>(slider).sliderHandleTrns.Get();
  ASSERT_NE(handle, nullptr);
  auto* body = handle->GetComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);  // held where the test puts it

  struct Case {
    float handleX;
    engine::Vec2 reflected;
  };
  // A handle at 2 turns the mirror to 2 * 22.5 = 45 degrees, which sends a beam going right, (1,
  // 0), straight up to (0, 1). At -2 the mirror stands at -45 and the beam goes down.
  for (const Case& c : {Case{2, {0, 1}}, Case{-2, {0, -1}}}) {
    SCOPED_TRACE(c.handleX);
    handle->transform().SetLocalPosition({c.handleX, -0.04f, 0});
    RunFrames(5);
    auto* first = source.GetComponentInChildren<LightRay>();
    ASSERT_NE(first, nullptr);
    // The ray after the mirror hangs on the first one. A null here means that the beam met no
    // mirror, so there is no reflected direction to compare.
    LightRay* next = first->_myLightRayMngr.Get();
    ASSERT_NE(next, nullptr) << "the beam ends on the slider's mirror";
    EXPECT_NEAR(next->dirVec.x, c.reflected.x, 1e-3);
    EXPECT_NEAR(next->dirVec.y, c.reflected.y, 1e-3);
  }
}

}  // namespace
