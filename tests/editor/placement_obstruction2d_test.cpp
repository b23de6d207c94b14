/*
 * Places stone blocks on a small grid, moves them about and reads the verdict that each block's
 * checker gives: canBuild, the colour of its box and whether that box is shown. The verdict joins
 * two questions, whether the block fits the grid and whether a footprint that counts overlaps it.
 * Answers come while frames run, so a test moves or destroys something, runs frames and only then
 * reads. Each block judges for itself, so two that overlap can disagree. The last test gathers the
 * verdicts of the whole world through the map validity functions.
 */
#include "editor/placement_obstruction2d.h"

#include <gtest/gtest.h>

#include "editor/grid2d.h"
#include "editor/map_validity.h"
#include "editor/obstruction2d.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/box_renderer.h"
#include "tests/support/content_world.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using Tesk::Obstruction2D;
using Tesk::PlacementObstruction2D;

namespace {

struct Options {
  bool allowOverlapping = false;
  bool doNotDisturb = false;
};

// A 10 x 10 grid centred on the origin (cells from -5 to 5), and placeable objects on the footprint layer.
class PlacementTest : public ContentWorld {
 protected:
  // The grid is sized and given a frame before any block is placed, since the verdicts are
  // measured against its edges.
  PlacementTest() {
    grid = &ComponentOf<Tesk::Grid2D>(world.Instantiate(Template("MapEditor/Grid2D")));
    grid->SetGridSize(10, 10);
    RunFrames(1);
  }

  // Makes a block with its checker, but runs no frame: canBuild means nothing until the caller has
  // done so. The footprint's two flags are set before Initialize, and allowClipping is then taken
  // from the footprint, so the checker and the footprint agree on overlapping.
  PlacementObstruction2D& Place(Vec3 position, Options options = {}) {
    engine::WorldObject& o = world.Instantiate(Template("Blocks/StoneBlock"), position);
    // The template comes on another layer. Without this one the other checkers would take no
    // notice of the block.
    o.SetLayer(engine::LayerTable::Global().Ensure("Tesk_Obstruction"));
    auto* footprint = &ComponentOf<Obstruction2D>(o);
    footprint->allowOverlappingObstructions = options.allowOverlapping;
    footprint->doNotDisturbOtherObstructions = options.doNotDisturb;
    auto& checker = o.AddComponent<PlacementObstruction2D>();
    checker.Initialize();
    checker.allowClipping = footprint->AllowOverlappingObstructions();
    return checker;
  }

  static Color ColorOf(const PlacementObstruction2D& c) { return c.canBuildMaterial->color; }
  static bool CubeShown(const PlacementObstruction2D& c) { return c.canBuildCube->ActiveSelf(); }

  Tesk::Grid2D* grid = nullptr;
};

TEST_F(PlacementTest, InitializeTurnsTheFootprintIntoAShrunkSensorAndSilencesTheRest) {
  PlacementObstruction2D& checker = Place({0.5f, 0.5f, 0});
  engine::WorldObject& o = checker.Owner();
  auto* body = o.GetComponent<engine::Rigidbody2D>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_TRUE(body->FreezeRotation());
  ASSERT_EQ(checker.boxCollider.Get(), o.GetComponent<Obstruction2D>()->boxCollider.Get());
  EXPECT_TRUE(checker.boxCollider->IsTrigger());
  // The sensor of a 1 x 1 block is 0.9 wide while the visible box stays 1.0. Blocks at x = 0.5 and
  // 1.5 thus have sensors that end at 0.95 and begin at 1.05, and neighbours that touch do not
  // overlap.
  EXPECT_NEAR(checker.boxCollider->Size().x, 0.9f, 1e-6);
  for (auto* collider : o.GetComponents<engine::BoxCollider2D>())
    EXPECT_EQ(collider->Enabled(), collider == checker.boxCollider.Get());
  ASSERT_TRUE(checker.canBuildCube);
  EXPECT_EQ(checker.canBuildCube->transform().Parent(), &o);
  EXPECT_NEAR(checker.canBuildCube->transform().LocalScale().x, 1.0f, 1e-6);
  EXPECT_EQ(checker.canBuildCube->transform().LocalScale().z, 0.2f);
  EXPECT_TRUE(checker.canBuildCube->GetComponent<engine::BoxRenderer>());
  EXPECT_FALSE(checker.canBuildCube->GetComponent<engine::Collider2D>());
}

// At x = 4.6 the block reaches 5.1, a tenth past the edge at 5, and still passes; at 4.7 it
// reaches 5.2 and turns red. The same holds downwards at y = -4.6.
TEST_F(PlacementTest, VerdictFollowsTheGridEdgeWithATenthOfACellToSpare) {
  struct Case {
    Vec3 position;
    bool canBuild;
  };
  // The exact fit of a 1 x 1 object at the right edge is x = 4.5.
  const Case cases[] = {{{0.5f, 0.5f, 0}, true},  {{4.5f, -4.5f, 0}, true}, {{4.6f, 0.5f, 0}, true},
                        {{0.5f, -4.6f, 0}, true}, {{4.7f, 0.5f, 0}, false}, {{-0.5f, 6.5f, 0}, false}};
  for (const Case& c : cases) {
    // The block starts far off the grid, so a true verdict can only come from the move that
    // follows.
    PlacementObstruction2D& checker = Place({20, 20, 0});
    checker.transform().SetPosition(c.position);
    RunFrames(2);
    EXPECT_EQ(checker.canBuild, c.canBuild) << c.position.x << "," << c.position.y;
    EXPECT_EQ(ColorOf(checker),
              c.canBuild ? PlacementObstruction2D::kValidColor : PlacementObstruction2D::kInvalidColor);
    // The block must be gone before the next case, or it could overlap the next one and spoil a
    // verdict meant for the edge alone.
    world.Destroy(checker.Owner());
    RunFrames(1);
  }
}

TEST_F(PlacementTest, OverlappingFootprintsAreBothRedUntilOneMovesAway) {
  PlacementObstruction2D& a = Place({0.5f, 0.5f, 0});
  PlacementObstruction2D& b = Place({2.5f, 0.5f, 0});
  RunFrames(2);
  ASSERT_TRUE(a.canBuild && b.canBuild);

  // Only b moves. The verdict of a has to change through the overlap alone, both here and when b
  // leaves again.
  b.transform().SetPosition({0.5f, 0.5f, 0});
  RunFrames(2);
  EXPECT_FALSE(a.canBuild);
  EXPECT_FALSE(b.canBuild);
  EXPECT_EQ(ColorOf(a), PlacementObstruction2D::kInvalidColor);
  EXPECT_EQ(a.activeColliders.size(), 1u);

  b.transform().SetPosition({3.5f, 0.5f, 0});
  RunFrames(2);
  EXPECT_TRUE(a.canBuild);
  EXPECT_TRUE(b.canBuild);
  EXPECT_EQ(ColorOf(a), PlacementObstruction2D::kValidColor);
  EXPECT_TRUE(a.activeColliders.empty());
}

// At x = 8.5 the block begins at 8, well past the edge at 5. When the visitor leaves, the grid
// must be asked again: taking the end of an overlap for a valid place would turn the block green.
TEST_F(PlacementTest, AnOverlapEndingOutsideTheGridLeavesItRed) {
  PlacementObstruction2D& outside = Place({8.5f, 0.5f, 0});
  PlacementObstruction2D& visitor = Place({8.5f, 0.5f, 0});
  RunFrames(2);
  ASSERT_FALSE(outside.canBuild);
  visitor.transform().SetPosition({0.5f, 0.5f, 0});
  RunFrames(2);
  EXPECT_TRUE(visitor.canBuild);
  EXPECT_FALSE(outside.canBuild);
  EXPECT_EQ(ColorOf(outside), PlacementObstruction2D::kInvalidColor);
}

TEST_F(PlacementTest, NeighboursThatOnlyTouchDoNotOverlap) {
  PlacementObstruction2D& a = Place({0.5f, 0.5f, 0});
  PlacementObstruction2D& b = Place({1.5f, 0.5f, 0});
  RunFrames(3);
  EXPECT_TRUE(a.canBuild);
  EXPECT_TRUE(b.canBuild);
}

TEST_F(PlacementTest, OverlapRulesOfTheFootprints) {
  struct Case {
    const char* what;
    Options below, moving;
    bool belowCanBuild, movingCanBuild;
  };
  // Each side judges the other: a footprint that may overlap ignores what lies under it, and one that
  // must not be disturbed is ignored by the others.
  const Case cases[] = {
      {"moving may overlap", {}, {.allowOverlapping = true}, false, true},
      {"below may be overlapped", {.doNotDisturb = true}, {}, false, true},
      {"moving may be overlapped", {}, {.doNotDisturb = true}, true, false},
      {"moving may overlap and be overlapped",
       {},
       {.allowOverlapping = true, .doNotDisturb = true},
       true,
       true},
      {"neither", {}, {}, false, false},
  };
  for (const Case& c : cases) {
    PlacementObstruction2D& below = Place({0.5f, 0.5f, 0}, c.below);
    // The moving block starts three cells away in both directions, so the overlap begins with a
    // move, as it does when an object is dragged. In the second case it ignores the block below,
    // which has doNotDisturb, while that block sees a plain footprint over it and turns red.
    PlacementObstruction2D& moving = Place({3.5f, 3.5f, 0}, c.moving);
    RunFrames(1);
    moving.transform().SetPosition({0.5f, 0.5f, 0});
    RunFrames(3);
    EXPECT_EQ(moving.canBuild, c.movingCanBuild) << c.what;
    EXPECT_EQ(below.canBuild, c.belowCanBuild) << c.what;
    world.Destroy(below.Owner());
    world.Destroy(moving.Owner());
    RunFrames(1);
  }
}

TEST_F(PlacementTest, ObjectsWithoutAFootprintOrOffTheFootprintLayersNeverMakeItRed) {
  engine::WorldObject& loaded = world.Instantiate(Template("Blocks/StoneBlock"), {0.5f, 0.5f, 0});
  loaded.SetLayer(engine::LayerTable::Global().Ensure("Tesk_Obstruction"));
  world.Destroy(*loaded.GetComponent<Obstruction2D>());  // as the map loader leaves placed objects
  engine::WorldObject& other =
      world.Instantiate(Template("Blocks/StoneBlock"), {2.5f, 0.5f, 0});  // Default layer
  // This start lies beyond the corner of the grid, so the verdicts below belong to the new places.
  PlacementObstruction2D& checker = Place({5.5f, 5.5f, 0});
  RunFrames(1);
  for (Vec3 at : {Vec3(0.5f, 0.5f, 0), Vec3(2.5f, 0.5f, 0)}) {
    checker.transform().SetPosition(at);
    RunFrames(3);
    EXPECT_TRUE(checker.canBuild) << at.x;
  }
  (void)other;
}

TEST_F(PlacementTest, DestroyingTheOverlappingObjectMakesTheOtherValid) {
  PlacementObstruction2D& a = Place({0.5f, 0.5f, 0});
  PlacementObstruction2D& b = Place({0.5f, 0.5f, 0});
  RunFrames(3);
  ASSERT_FALSE(a.canBuild);
  // The block that stays does not move, so its list must drop the collider of the destroyed one,
  // or it would remain red with nothing over it.
  world.Destroy(b.Owner());
  RunFrames(2);
  EXPECT_TRUE(a.activeColliders.empty());
  EXPECT_TRUE(a.canBuild);
}

// First a valid block loses its box on Deselect. Then b lands on it, and a, though no longer
// selected, must show its box again by itself.
TEST_F(PlacementTest, AfterDeselectTheBoxShowsOnlyWhileInvalid) {
  PlacementObstruction2D& a = Place({0.5f, 0.5f, 0});
  RunFrames(1);
  a.Select();
  EXPECT_TRUE(CubeShown(a));
  a.Deselect();
  EXPECT_FALSE(CubeShown(a));

  PlacementObstruction2D& b = Place({3.5f, 0.5f, 0});
  RunFrames(1);
  b.transform().SetPosition({0.5f, 0.5f, 0});
  RunFrames(1);  // the move is seen (lastPosition) and the overlap begins
  b.Deselect();
  RunFrames(2);
  EXPECT_FALSE(a.canBuild);
  EXPECT_TRUE(CubeShown(a));  // deselected and overlapped: shown again, red
  EXPECT_EQ(ColorOf(a), PlacementObstruction2D::kInvalidColor);
  EXPECT_TRUE(CubeShown(b));
}

TEST_F(PlacementTest, MapValidityListsTheRedObjects) {
  EXPECT_TRUE(Tesk::IsMapValid(world));
  EXPECT_TRUE(Tesk::GetInvalidObjects(world).empty());

  PlacementObstruction2D& inside = Place({0.5f, 0.5f, 0});
  // Both blocks start in the same place, but this one is moved before a frame runs. No overlap is
  // left to judge, and only the block at x = 30.5 is red.
  PlacementObstruction2D& outside = Place({0.5f, 0.5f, 0});
  outside.transform().SetPosition({30.5f, 0.5f, 0});
  RunFrames(2);
  EXPECT_FALSE(Tesk::IsMapValid(world));
  EXPECT_EQ(Tesk::GetInvalidObjects(world), std::vector<engine::WorldObject*>{&outside.Owner()});

  outside.Owner().SetActive(false);  // inactive checkers do not count
  EXPECT_TRUE(Tesk::IsMapValid(world));
  (void)inside;
}

}  // namespace
