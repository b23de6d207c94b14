/*
 * Checks the editor grid through the MapEditor/Grid2D template, in a fresh world for each test.
 * The grid component sits on an object of its own and drives a child object that carries the
 * renderer. Resizing goes through the component, which moves its own transform, scales the child
 * and tiles the child's material. Visibility is switched on that child alone, so the component
 * stays reachable while the grid is hidden.
 */
#include "editor/grid2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/obstruction2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "tests/support/content_world.h"

using engine::Vec2;
using engine::Vec3;

namespace {

class Grid2DTest : public ContentWorld {
 protected:
  Tesk::Grid2D& MakeGrid(Vec3 at = {0, 0, 0}) {
    engine::WorldObject& o = world.Instantiate(Template("MapEditor/Grid2D"), at);
    return ComponentOf<Tesk::Grid2D>(o);
  }
};

TEST_F(Grid2DTest, SetGridSizeSnapsTheGridAndTilesItsOwnMaterial) {
  Tesk::Grid2D& grid = MakeGrid({0.3f, 0.3f, 0});
  ASSERT_TRUE(grid.grid);
  auto* renderer = grid.grid->GetComponent<engine::Renderer>();
  // Taken before the resize, so that the later check reads the template's material even once the
  // renderer uses one of its own.
  const std::shared_ptr<engine::Material> templateMaterial = renderer->SharedMaterial();

  grid.SetGridSize(7, 4);

  const Vec3 p = grid.transform().Position();
  EXPECT_FLOAT_EQ(p.x - std::floor(p.x), 0.5f);  // odd width: on a cell centre
  EXPECT_FLOAT_EQ(p.y, std::round(p.y));         // even height: on a grid line
  EXPECT_EQ(renderer->GetMaterial().tiling, Vec2(7, 4));
  EXPECT_EQ(templateMaterial->tiling, Vec2(10, 10));  // other grids drawn from the template keep theirs
  EXPECT_EQ(grid.grid->transform().LocalScale(), Vec3(7, 4, 1));
  EXPECT_EQ(grid.grid->transform().LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(grid.GetGridSize(), Vec2(7, 4));

  const Tesk::Bounds b = grid.GetBounds();
  // The centre stays zero although the grid now stands at a half in x, so these bounds do not
  // follow its position.
  EXPECT_EQ(b.center, Vec3(0, 0, 0));
  EXPECT_EQ(b.size.x, 7);
  EXPECT_EQ(b.size.y, 4);
  // The depth is the largest float, so z shuts nothing out.
  EXPECT_EQ(b.size.z, std::numeric_limits<float>::max());
}

TEST_F(Grid2DTest, StartsHiddenAtItsFootprintSizeAndShowsOnRequest) {
  Tesk::Grid2D& grid = MakeGrid();
  EXPECT_EQ(Tesk::Grid2D::Instance(world), &grid);
  // The lookup works before any frame has run, but a grid made straight from the template is
  // hidden only from its first frame on.
  RunFrames(1);
  EXPECT_FALSE(grid.grid->ActiveSelf());
  EXPECT_EQ(grid.GetGridSize(), Vec2(10, 10));
  EXPECT_EQ(grid.grid->transform().LocalScale(), Vec3(10, 10, 1));
  grid.ShowGrid();
  EXPECT_TRUE(grid.grid->ActiveSelf());
  grid.HideGrid();
  EXPECT_FALSE(grid.grid->ActiveSelf());
}

TEST_F(Grid2DTest, PlacementAreaNeitherBlocksNorStopsCasts) {
  Tesk::Grid2D& grid = MakeGrid();
  auto& physics = world.GetSystem<engine::Physics2D>();
  ASSERT_TRUE(grid.Footprint()->boxCollider);
  EXPECT_TRUE(grid.Footprint()->boxCollider->IsTrigger());
  // The ray runs from (1, 1) to (2, 1), wholly inside the 10 x 10 area, so only the trigger flag
  // keeps it from hitting.
  EXPECT_FALSE(physics.Raycast({1, 1}, {1, 0}, 1, engine::kAllLayers, /*hitTriggers=*/false));
}

TEST_F(Grid2DTest, CreateIfMissingMakesOneHiddenGridUnderTheParent) {
  engine::WorldObject& root = world.CreateObject("MapRoot");
  engine::WorldObject* made = Tesk::Grid2D::CreateIfMissing(world, Template("MapEditor/Grid2D"), root);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().Parent(), &root);
  // No frame has run here, so the hiding is done by the call itself.
  EXPECT_FALSE(made->GetComponent<Tesk::Grid2D>()->grid->ActiveSelf());
  // Null means that a grid was already there, not that making one failed.
  EXPECT_EQ(Tesk::Grid2D::CreateIfMissing(world, Template("MapEditor/Grid2D"), root), nullptr);
}

}  // namespace
