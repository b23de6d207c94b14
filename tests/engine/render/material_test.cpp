/*
 * Checks how renderers share materials and when one gets its own. Instances of a template point at
 * one shared material until GetMaterial is called on a renderer, which gives that renderer a
 * private copy; SharedMaterial reads without copying. The tests compare pointers to prove sharing
 * and colours to prove separation, and also feed the template parser values it must refuse.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/field_codec.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/render/box_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Empty (and the parser's message reported) when the JSON is refused.
std::optional<ObjectTemplate> BoxTemplate() {
  RegisterRenderComponents();
  const Json json = Json::parse(R"({"components": [{"type": "BoxRenderer", "sortingOrder": 3,
      "material": {"color": [1, 0, 0, 0.5], "texture": "Art/Grid/Cell", "tiling": [4, 2], "translucent": true}}]})");
  std::string error;
  auto t = ObjectTemplate::FromJson("Test/Box", "Box", json, error);
  if (!t) ADD_FAILURE() << error;
  return t;
}

TEST(Material, OwnCopyOnDemandLeavesTheOthersAlone) {
  const std::optional<ObjectTemplate> t = BoxTemplate();
  ASSERT_TRUE(t);
  World world;
  BoxRenderer& a = *world.Instantiate(*t).GetComponent<BoxRenderer>();
  BoxRenderer& b = *world.Instantiate(*t).GetComponent<BoxRenderer>();
  BoxRenderer& c = *world.Instantiate(*t).GetComponent<BoxRenderer>();
  EXPECT_EQ(a.sortingOrder, 3);
  ASSERT_TRUE(a.SharedMaterial());
  // Comparing the pointers, not the contents, shows that instantiating a template does not copy
  // its material.
  EXPECT_EQ(a.SharedMaterial(), b.SharedMaterial());
  EXPECT_EQ(a.SharedMaterial()->tiling, Vec2(4, 2));
  EXPECT_EQ(a.SharedMaterial()->texture.Name(), "Cell");

  // This call is what separates a from b and c. Code that only wants to read should use
  // SharedMaterial, or it breaks the sharing as a side effect.
  Material& own = a.GetMaterial();
  own.tiling = {10, 10};
  own.color = {0, 1, 0, 1};
  EXPECT_EQ(&a.GetMaterial(), &own) << "a second call returns the same copy";
  EXPECT_EQ(b.SharedMaterial()->tiling, Vec2(4, 2));
  EXPECT_EQ(b.SharedMaterial()->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(own.translucent) << "the copy starts from the shared material";

  // Changing the shared material reaches everyone still sharing it, and no one with a copy.
  b.SharedMaterial()->color = {0, 0, 1, 1};
  EXPECT_EQ(c.SharedMaterial()->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(a.GetMaterial().color, (Color{0, 1, 0, 1}));

  // New instances share the template's material again.
  BoxRenderer& d = *world.Instantiate(*t).GetComponent<BoxRenderer>();
  // As d holds the same material as c, it also starts out with the blue set through b above, not
  // with the red in the JSON.
  EXPECT_EQ(d.SharedMaterial(), c.SharedMaterial());
}

TEST(Material, RendererWithoutMaterialGetsAFreshOne) {
  World world;
  SpriteRenderer& a = world.CreateObject("a").AddComponent<SpriteRenderer>();
  // A component added in code has no template to supply a material, so the pointer is null until
  // GetMaterial makes one and keeps it on the renderer.
  EXPECT_FALSE(a.SharedMaterial());
  a.GetMaterial().color = {0, 0, 0, 1};
  ASSERT_TRUE(a.SharedMaterial());
  EXPECT_EQ(a.SharedMaterial()->color, (Color{0, 0, 0, 1}));
}

TEST(Material, BadTemplateValuesAreRefused) {
  RegisterRenderComponents();
  // The rows are a string where two numbers belong, an array where an object belongs, a zero that
  // image sizes would be divided by, and a number in place of a sprite.
  const char* bad[] = {
      R"({"components": [{"type": "BoxRenderer", "material": {"tiling": "x"}}]})",
      R"({"components": [{"type": "BoxRenderer", "material": [1, 2]}]})",
      R"({"components": [{"type": "SpriteRenderer", "sprite": {"path": "Art/a", "pixelsPerUnit": 0}}]})",
      R"({"components": [{"type": "SpriteRenderer", "sprite": 7}]})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(ObjectTemplate::FromJson("Test/Bad", "Bad", Json::parse(text), error)) << text;
    // The message has to name the template, so that a bad value can be traced to its source.
    EXPECT_NE(error.find("Test/Bad"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
