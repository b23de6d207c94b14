/*
 * Checks that animators and clip players show the right sprite or pose as frames pass. Each test
 * builds objects from a JSON template, sets parameters or starts a clip by name, runs the world
 * for a chosen time, then reads the result from the sprite renderer or the child's transform. The
 * shown sprite or pose follows only once a frame has run, so those reads come after RunFrame,
 * while parameter and IsPlaying reads need no frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/clip_player.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Empty (and the parser's message reported) when the JSON is refused.
std::optional<ObjectTemplate> CharacterTemplate() {
  // FromJson finds components by their type name, so the render types are registered before
  // parsing. Several tests do this in one process, so registering again must be harmless.
  RegisterRenderComponents();
  // The order of the states is their priority. Idle has no conditions and stands last, so it
  // catches whatever Jump and Run turn down; placed first, it would always win.
  const Json json = Json::parse(R"({"components": [
    {"type": "SpriteRenderer"},
    {"type": "Animator", "parameters": {"Running": false, "Grounded": true, "Speed": 0},
     "states": [
       {"name": "Jump", "sprites": ["Art/C/jump"], "when": [{"parameter": "Grounded", "equals": false}]},
       {"name": "Run", "sprites": ["Art/C/run0", "Art/C/run1", "Art/C/run2"], "frameTime": 0.1,
        "when": [{"parameter": "Running", "equals": true}, {"parameter": "Speed", "greater": 0.1}]},
       {"name": "Idle", "sprites": ["Art/C/idle"]}]}]})");
  std::string error;
  auto t = ObjectTemplate::FromJson("Test/Character", "Character", json, error);
  // A fatal assertion cannot be used in a function that returns a value, so the failure is only
  // recorded here and callers check the optional before using it.
  if (!t) ADD_FAILURE() << error;
  return t;
}

TEST(Animator, PicksTheFirstStateWhoseConditionsHold) {
  const std::optional<ObjectTemplate> t = CharacterTemplate();
  ASSERT_TRUE(t);
  World world;
  WorldObject& o = world.Instantiate(*t);
  Animator& animator = *o.GetComponent<Animator>();
  SpriteRenderer& sprite = *o.GetComponent<SpriteRenderer>();
  struct Case {
    bool running, grounded;
    float speed;
    const char* state;
    const char* sprite;
  };
  // Row three sits exactly on the Speed limit and must stay Idle, as "greater" is strict. 0.1f is
  // slightly above the double 0.1, so this also needs the comparison made at float precision. In
  // row five Run's conditions hold too, but Jump is listed earlier and wins.
  const Case cases[] = {
      {false, true, 0, "Idle", "idle"}, {true, true, 0.5f, "Run", "run0"}, {true, true, 0.1f, "Idle", "idle"},
      {false, true, 2, "Idle", "idle"}, {true, false, 1, "Jump", "jump"},  {false, false, 0, "Jump", "jump"},
  };
  for (const Case& c : cases) {
    animator.SetBool("Running", c.running);
    animator.SetBool("Grounded", c.grounded);
    animator.SetFloat("Speed", c.speed);
    world.RunFrame(0.02);
    EXPECT_EQ(animator.CurrentState(), c.state) << c.running << c.grounded << c.speed;
    EXPECT_EQ(sprite.GetSprite().Name(), c.sprite) << c.state;
  }
}

TEST(Animator, LoopsThroughTheStateSpritesAndIgnoresUnknownParameters) {
  const std::optional<ObjectTemplate> t = CharacterTemplate();
  ASSERT_TRUE(t);
  World world;
  WorldObject& o = world.Instantiate(*t);
  Animator& animator = *o.GetComponent<Animator>();
  animator.SetBool("Running", true);
  animator.SetFloat("Speed", 1);
  // Each name is read before time moves on by one frameTime, so the fourth read comes after 0.3 s,
  // when the three sprites have wrapped round to the first.
  const char* expected[] = {"run0", "run1", "run2", "run0"};
  world.RunFrame(0.05);  // enters Run at frame 0
  for (const char* name : expected) {
    EXPECT_EQ(o.GetComponent<SpriteRenderer>()->GetSprite().Name(), name);
    world.RunFrame(0.1);
  }

  LogCapture capture;
  EXPECT_TRUE(animator.HasParameter("Speed"));
  EXPECT_FALSE(animator.HasParameter("vSpeed"));
  animator.SetFloat("vSpeed", 3);
  animator.SetFloat("Running", 1);  // a bool parameter
  EXPECT_EQ(animator.GetFloat("vSpeed"), 0);
  EXPECT_TRUE(animator.GetBool("Running"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Animator has no float parameter vSpeed"));

  // Another instance starts from the template's values, not from this one's.
  Animator& fresh = *world.Instantiate(*t).GetComponent<Animator>();
  // The first instance has Running set to true by now, while the JSON says false.
  EXPECT_FALSE(fresh.GetBool("Running"));
}

TEST(ClipPlayer, PlayingAClipStopsTheOthersAndEndsOnItsLastKey) {
  RegisterRenderComponents();
  // A key is a time followed by x, y and z, so the first clip turns the handle from z 30 to z -30
  // in half a second.
  const Json json = Json::parse(R"({"components": [{"type": "ClipPlayer", "clips": [
      {"name": "Lever_PassiveToActive", "tracks": [{"target": "Handle", "property": "localEulerAngles",
        "keys": [[0, 0, 0, 30], [0.5, 0, 0, -30]]}]},
      {"name": "Lever_ActiveToPassive", "tracks": [{"target": "Handle", "property": "localEulerAngles",
        "keys": [[0, 0, 0, -30], [0.5, 0, 0, 30]]}]}]}],
    "children": [{"name": "Handle"}]})");
  std::string error;
  auto t = ObjectTemplate::FromJson("Test/Lever", "Lever", json, error);
  ASSERT_TRUE(t) << error;
  World world;
  WorldObject& lever = world.Instantiate(*t);
  ClipPlayer& player = *lever.GetComponent<ClipPlayer>();
  Transform& handle = lever.transform().Child(0).transform();

  ASSERT_TRUE(player.Play("Lever_PassiveToActive"));
  // Halfway through the 0.5 s clip, linear blending between 30 and -30 gives 0.
  world.RunFrame(0.25);
  EXPECT_NEAR(handle.LocalEulerAngles().z, 0, 1e-3f);
  EXPECT_TRUE(player.IsPlaying("Lever_PassiveToActive"));

  ASSERT_TRUE(player.Play("Lever_ActiveToPassive"));
  EXPECT_FALSE(player.IsPlaying("Lever_PassiveToActive"));
  EXPECT_TRUE(player.IsPlaying("Lever_ActiveToPassive"));
  // Four steps make 0.8 s, past the clip's 0.5 s. The pose must hold at the last key instead of
  // running on or wrapping to the first.
  for (int i = 0; i < 4; ++i) world.RunFrame(0.2);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_NEAR(handle.LocalEulerAngles().z, 30, 1e-3f);

  LogCapture capture;
  EXPECT_FALSE(player.Play("Missing"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Clip Missing not found on Lever"));
}

}  // namespace
}  // namespace engine
