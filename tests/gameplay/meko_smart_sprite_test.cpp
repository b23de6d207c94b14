#include "gameplay/meko_smart_sprite.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/meko_smart_sprite_manager.h"
#include "tests/support/content_world.h"

using engine::Sprite;
using engine::Vec3;

namespace {

TEST(Meko_SmartSpriteName, ListsOpenSidesLeftUpRightDown) {
  struct Case {
    bool left, up, right, down;
    const char* name;
  };
  const Case cases[] = {
      {false, false, false, false, "lurd"}, {true, true, true, true, "n"},
      {true, false, false, true, "ur"},     {true, false, true, false, "ud"},
      {false, true, true, true, "l"},       {true, true, true, false, "d"},
      {true, false, true, true, "u"},       {false, true, false, true, "lr"},
      {true, true, false, false, "rd"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Meko_SmartSprite::VariantName(c.left, c.up, c.right, c.down), c.name) << c.name;
}

TEST(Meko_SmartSpriteName, LookupTakesTheLastSpriteOfThatName) {
  const std::vector<Sprite> sprites{Sprite("Art/Stone/ud"), Sprite("Other/ud"), Sprite("Art/Stone/n")};
  ASSERT_TRUE(Meko_SmartSprite::FindSpriteByName(sprites, "ud"));
  EXPECT_EQ(Meko_SmartSprite::FindSpriteByName(sprites, "ud")->Path(), "Other/ud");
  EXPECT_EQ(Meko_SmartSprite::FindSpriteByName(sprites, "lurd"), nullptr);
}

class SmartSpriteTest : public ContentWorld {
 protected:
  engine::WorldObject& Block(Vec3 at) {
    return world.Instantiate(Template("Blocks/StoneBlock"), at, engine::Quat(1, 0, 0, 0), &root);
  }
  static std::string Shown(engine::WorldObject& block) {
    return ComponentOf<engine::SpriteRenderer>(block).GetSprite().Name();
  }
  void Collect() { root.AddComponent<Meko_SmartSpriteManager>().CollectAllSmartSprites(); }

  engine::WorldObject& root = world.CreateObject("MapRoot");
};

TEST_F(SmartSpriteTest, ARowOfThreeJoinsUpEvenOverTheEditorGrid) {
  world.Instantiate(Template("MapEditor/Grid2D"));  // its placement area covers the row
  engine::WorldObject& left = Block({0.5f, 0.5f, 0});
  engine::WorldObject& middle = Block({1.5f, 0.5f, 0});
  engine::WorldObject& right = Block({2.5f, 0.5f, 0});
  Collect();
  EXPECT_EQ(Shown(left), "lud");
  EXPECT_EQ(Shown(middle), "ud");
  EXPECT_EQ(Shown(right), "urd");
  EXPECT_TRUE(middle.GetComponent<Meko_SmartSprite>()->LeftN);
  EXPECT_TRUE(middle.GetComponent<Meko_SmartSprite>()->RightN);
}

TEST_F(SmartSpriteTest, OnlyStoneBlocksWithinOneCellCount) {
  engine::WorldObject& block = Block({0.5f, 0.5f, 0});
  Block({0.5f, 2.6f, 0});                                           // more than a ray's length above
  engine::WorldObject& crate = world.CreateObject("Crate", &root);  // a solid neighbour that is not stone
  crate.AddComponent<engine::BoxCollider2D>();
  crate.transform().SetPosition({-0.5f, 0.5f, 0});
  engine::WorldObject& hidden = Block({0.5f, -0.5f, 0});
  hidden.SetActive(false);  // inactive: neither a neighbour nor collected
  Collect();
  EXPECT_EQ(Shown(block), "lurd");
  EXPECT_EQ(root.GetComponent<Meko_SmartSpriteManager>()->mapSmartSpritesArr.size(), 2u);
}

TEST_F(SmartSpriteTest, AMissingVariantKeepsTheCurrentSprite) {
  engine::WorldObject& a = Block({0.5f, 0.5f, 0});
  Block({1.5f, 0.5f, 0});
  auto* smart = a.GetComponent<Meko_SmartSprite>();
  std::erase_if(smart->allSpritesArr, [](const Sprite& s) { return s.Name() == "lud"; });
  Collect();
  EXPECT_EQ(smart->spriteNameGenerate, "lud");
  EXPECT_EQ(Shown(a), "lurd");  // the template's sprite
}

// Blocks placed by code or templates where no number is, or turned into a sliver, are left out of the
// physics with a warning each; the others still find their neighbours, in a pile at one spot too.
TEST_F(SmartSpriteTest, BlocksWithoutAUsableShapeAreLeftOutAndTheRestJoinUp) {
  engine::LogCapture capture;
  engine::WorldObject& left = Block({0.5f, 0.5f, 0});
  engine::WorldObject& right = Block({1.5f, 0.5f, 0});
  Block({std::numeric_limits<float>::quiet_NaN(), 0.5f, 0});
  Block({1.5f, std::numeric_limits<float>::infinity(), 0});
  Block({100, 100, 0}).transform().SetEulerAngles({56, 90, 142});
  std::vector<engine::WorldObject*> pile;
  for (int i = 0; i < 50; ++i) pile.push_back(&Block({5.5f, 5.5f, 0}));
  Collect();
  EXPECT_EQ(Shown(left), "lud");
  EXPECT_EQ(Shown(right), "urd");
  for (engine::WorldObject* block : pile) EXPECT_EQ(Shown(*block), "n");  // a neighbour on every side
  // One for each collider of the three: the block's own and its editor footprint.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Collider of StoneBlock has"), 6);
}

}  // namespace
