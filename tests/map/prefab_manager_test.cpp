/*
 * Checks how prefab names split into group and template, how duplicate names are resolved, and
 * what is left of a broken group table. The manager under test belongs to a map world, built on
 * the fixture resources or, for the table test, on the default ones. A lookup goes by group name
 * first and template name second, and the earlier of two equal names answers. Log captures show
 * that the skipped duplicates and bad tables were reported.
 */
#include "map/prefab_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "map/prefab_group.h"
#include "map/prefab_group_table.h"
#include "map_test_world.h"

namespace {

using Tesk::PrefabGroup;

// Only the first underscore divides, so "G_T_U" gives the group "G" and the template "T_U", and
// spaces count as ordinary characters. A name without a divider has no group and is returned
// whole, while "_Lead" does have a group, the empty one.
TEST(PrefabGroupNames, SplitAtTheFirstDividerAndJoinBack) {
  EXPECT_EQ(PrefabGroup::GetPrefabGroupFromGameObject("G_T_U"), "G");
  EXPECT_EQ(PrefabGroup::GetGameObjectNameWithoutPrefabGroup("G_T_U"), "T_U");
  EXPECT_EQ(PrefabGroup::GetGameObjectNameWithPrefabGroup("G", "T_U"), "G_T_U");
  EXPECT_EQ(PrefabGroup::GetPrefabGroupFromGameObject("Special Blocks_DarkLevelRing"), "Special Blocks");
  EXPECT_EQ(PrefabGroup::GetPrefabGroupFromGameObject("Lonely"), std::nullopt);
  EXPECT_EQ(PrefabGroup::GetGameObjectNameWithoutPrefabGroup("Lonely"), "Lonely");
  EXPECT_EQ(PrefabGroup::GetPrefabGroupFromGameObject("_Lead"), "");
}

std::vector<std::string> TemplateNames(const std::vector<const engine::ObjectTemplate*>& templates) {
  std::vector<std::string> names;
  for (const auto* t : templates) names.push_back(t->Name());
  return names;
}

TEST(PrefabManager, FirstGroupAndFirstTemplateOfANameWin) {
  engine::LogCapture log;
  maptest::MapWorld w(maptest::Fixtures() / "resources");
  Tesk::PrefabManager& prefabs = *w.runtime.prefabManager;

  EXPECT_EQ(TemplateNames(prefabs.GetPrefabsInPrefabGroup("A")),
            (std::vector<std::string>{"Alpha", "Beta_Two", "Gamma"}));
  EXPECT_EQ(prefabs.GetMapEditorPrefab("A", "Alpha")->Path(), "GroupA/Alpha");
  EXPECT_EQ(prefabs.GetMapEditorPrefab("A", "Beta_Two")->Path(), "GroupA/Beta_Two");
  EXPECT_EQ(prefabs.GetMapEditorPrefab("A", "Missing"), nullptr);
  EXPECT_EQ(prefabs.GetMapEditorPrefab("Nope", "Alpha"), nullptr);
  EXPECT_TRUE(prefabs.GetPrefabsInPrefabGroup("Nope").empty());
  EXPECT_TRUE(prefabs.GetPrefabsInPrefabGroup("Empty").empty());

  // The list of names keeps both groups called "A", but a lookup by that name reaches the first,
  // which has three paths.
  EXPECT_EQ(prefabs.GetPrefabGroupNames(), (std::vector<std::string>{"A", "A", "Empty"}));
  EXPECT_EQ(prefabs.GetPrefabGroupByName("A")->paths.size(), 3u);
  EXPECT_EQ(prefabs.GetPrefabGroupByName("Nope"), std::nullopt);

  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "PrefabGroup: A will not be loaded since there is already a prefab group with that name"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Prefab: Alpha will not be loaded because another prefab with that name already "
                           "exists in this prefab group"));
}

TEST(PrefabManager, IconsComeFromTheFirstPathHoldingTheTemplate) {
  maptest::MapWorld w(maptest::Fixtures() / "resources");
  Tesk::PrefabManager& prefabs = *w.runtime.prefabManager;
  // The placeholder is compared by pointer, so the checks tell this very image from another of the
  // same size.
  auto missing = std::make_shared<engine::Image>(2, 2);
  prefabs.missingIcon = missing;

  const auto alpha = prefabs.GetPrefabIcon("A", "Alpha");
  ASSERT_NE(alpha, nullptr);
  EXPECT_NE(alpha, missing);
  EXPECT_EQ(alpha->name, "Alpha");
  EXPECT_EQ(prefabs.GetPrefabIcon("A", "Gamma"), missing);  // registered, no icon in its folder
  EXPECT_EQ(prefabs.GetPrefabIcon("A", "Nothing"), missing);
  EXPECT_EQ(prefabs.GetPrefabIcon("Nope", "Alpha"), missing);
}

TEST(PrefabGroupTable, TheShippedTableHasTheFixedPairAndBadTablesAreReported) {
  maptest::MapWorld w;
  EXPECT_NE(w.runtime.prefabManager->GetMapEditorPrefab("Special Blocks", "DarkLevelRing"), nullptr);
  EXPECT_NE(w.store.LoadTemplate(Tesk::kMissingPrefabPath), nullptr);

  // Capturing starts after the world is built, so the three errors come from the parse calls
  // below: broken JSON, an entry without a name and a path that is a number. The second call still
  // keeps its good entry, hence size 1.
  engine::LogCapture log;
  EXPECT_TRUE(Tesk::ParsePrefabGroupTable("{", "t").empty());
  EXPECT_EQ(Tesk::ParsePrefabGroupTable(R"([{"name": "A", "paths": ["x"]}, {"paths": []}])", "t").size(), 1u);
  EXPECT_TRUE(Tesk::ParsePrefabGroupTable(R"([{"name": "A", "paths": [1]}])", "t").empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Prefab group table t"), 3);
}

}  // namespace
