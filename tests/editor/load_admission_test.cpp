// What a map file may bring into the world: objects piled where placement forbids it, and more moving
// bodies than a map may hold, are left out with a warning each.

#include "editor/load_admission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/map/map_test_world.h"

namespace {

using maptest::MapText;
using maptest::Prefab;

// By the names they were placed under (a seesaw renames itself once it starts).
std::vector<std::string> PlacedNames(Tesk::MapManager& manager) {
  std::vector<std::string> names;
  for (const Tesk::PlacedObjectRecord& placed : manager.PlacedObjects()) names.push_back(placed.name);
  return names;
}

struct Loaded {
  std::vector<std::string> names;
  std::vector<std::string> warnings;
};

Loaded Load(maptest::MapWorld& w, const std::string& map) {
  engine::LogCapture log;
  w.manager().ClearMap();
  w.Frame();
  maptest::LoadResult result;
  w.manager().LoadMap(map, true, result.Callback());
  EXPECT_TRUE(result.success) << result.message;
  w.Frame();
  EXPECT_EQ(w.root().transform().ChildCount(), static_cast<int>(w.manager().PlacedObjects().size()))
      << "what is left out is gone";
  Loaded loaded{PlacedNames(w.manager()), {}};
  for (const engine::LogEntry& e : log.Entries())
    if (e.level == engine::LogLevel::Warning && e.text.starts_with(Tesk::kLeftOutWarning))
      loaded.warnings.push_back(e.text);
  return loaded;
}

TEST(LoadAdmission, ObjectsPiledWherePlacementForbidsAreLeftOutAndTheFirstStays) {
  maptest::MapWorld w;
  w.WriteMap("Pile.xml",
             MapText(Prefab("Blocks_StoneBlock", "0.5", "0.5") +
                     Prefab("Blocks_StoneBlock", "0.5", "0.5") +           // on the first: left out
                     Prefab("Blocks_StoneBlock", "1.5", "0.5") +           // beside it, touching: stays
                     Prefab("Door_Red_Active", "0.5", "0.5") +             // a marker may overlap anything
                     Prefab("Blocks_StoneBlock", "2.5", "0.5") +           //
                     Prefab("Seesaws_Seesaw", "0", "3.5") +                // cells -2..2 of row 3
                     Prefab("Physics Blocks_PhysicsBlock", "1.5", "3.5")   // under the plank: left out
                     + Prefab("Blocks_StoneBlock", "2.5", "3.5", "90")));  // past its end: stays
  const Loaded first = Load(w, "Pile.xml");
  EXPECT_EQ(first.names,
            (std::vector<std::string>{"Blocks_StoneBlock", "Blocks_StoneBlock", "Door_Red_Active",
                                      "Blocks_StoneBlock", "Seesaws_Seesaw", "Blocks_StoneBlock"}));
  EXPECT_EQ(
      first.warnings,
      (std::vector<std::string>{
          "Left out of the map: Blocks_StoneBlock at (0.5, 0.5): it overlaps Blocks_StoneBlock at (0.5, 0.5)",
          "Left out of the map: Physics Blocks_PhysicsBlock at (1.5, 3.5): it overlaps Seesaws_Seesaw at (0, "
          "3.5)"}));
  EXPECT_EQ(Load(w, "Pile.xml").names, first.names) << "a second load judges afresh";
}

TEST(LoadAdmission, AMapHoldsAtMostSoManyMovingBodies) {
  maptest::MapWorld w;
  std::string boxes;
  const int count = Tesk::kMaxMovingBodies + 2;
  for (int i = 0; i < count; ++i)
    boxes += Prefab("Movables_Box", std::to_string(i % 50 - 24.5), std::to_string(i / 50 * 2 + 0.5));
  w.WriteMap("Boxes.xml", MapText(boxes + Prefab("Blocks_StoneBlock", "0.5", "20.5"), "60", "60"));
  const Loaded loaded = Load(w, "Boxes.xml");
  EXPECT_EQ(loaded.names.size(), static_cast<size_t>(Tesk::kMaxMovingBodies) + 1) << "the stone is no body";
  ASSERT_EQ(loaded.warnings.size(), 2u);
  EXPECT_NE(loaded.warnings[0].find("the map already holds 200 moving bodies"), std::string::npos)
      << loaded.warnings[0];
}

}  // namespace
