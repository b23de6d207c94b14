// The palette fills two columns from the current group, row after row, and sizes its content from the
// number of entries by integer halves (4 and 5 entries give the same height); the group list makes the
// confirmed group the palette's.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "editor/map_editor_ui_manager2d.h"
#include "editor/object_icon.h"
#include "editor/object_list.h"
#include "editor/prefab_group_list.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "tests/map/map_test_world.h"

namespace {

// Entry i is expected in column i % 2 and row i / 2, at y = kStartY - 130 * row: the fifth entry,
// i = 4, stands in column one at -20 - 260 = -280.
constexpr float kColumn1 = 70, kColumn2 = 210, kStartY = -20, kButtonHeight = 130;

// A resource folder with the groups "Four" and "Five" of that many empty templates.
class PaletteWorld : public ::testing::Test {
 protected:
  // Static because it runs in the constructor's initializer list, before map exists: the folder
  // must hold its groups by the time MapWorld is built on it.
  static std::filesystem::path Resources(const maptest::TempFolder& dir) {
    std::filesystem::create_directories(dir.path() / "MapEditor");
    // The unnamed stream closes at the end of this statement, so the JSON is written out before
    // anything reads it.
    std::ofstream(dir.path() / "MapEditor" / "PrefabGroups.json")
        << R"([{"name": "Four", "paths": ["Resources/Four"]}, {"name": "Five", "paths": ["Resources/Five"]}])";
    for (const auto& [group, count] : {std::pair{"Four", 4}, std::pair{"Five", 5}}) {
      std::filesystem::create_directories(dir.path() / group);
      for (int i = 0; i < count; ++i)
        std::ofstream(dir.path() / group / ("T" + std::to_string(i) + ".json")) << "{}";
    }
    return dir.path();
  }

  PaletteWorld() : map(Resources(resources)), world(*map.world) {
    world.CreateObject("Screen").AddComponent<Tesk::MapEditorUIManager2D>();
    panel = &world.CreateObject("ObjectsPanel");
    content = &engine::CreateElement(world, "Content", *panel, {0, 1}, {1, 1}, {0.5f, 1}, {300, 0}, {0, 0});
    // Off before the list is added, so the columns, content and button maker are all set by the
    // time a test switches the panel on and the list fills.
    panel->SetActive(false);
    list = &panel->AddComponent<Tesk::ObjectList>();
    list->column1XPosition = kColumn1;
    list->column2XPosition = kColumn2;
    list->startingYPosition = kStartY;
    list->buttonHeight = kButtonHeight;
    list->content = content;
    // Builds one entry under the parent the list passes in. Label and icon sit on the entry
    // itself, so a test can read the label straight from the content's child. The lambda holds
    // this, so the fixture must outlive any call the list makes.
    list->prefabButton = [this](engine::WorldObject& parent) -> Tesk::ObjectIcon& {
      engine::WorldObject& entry =
          engine::CreateElement(world, "Entry", parent, {0, 1}, {0, 1}, {0.5f, 1}, {120, 120}, {0, 0})
              .Owner();
      auto& icon = entry.AddComponent<Tesk::ObjectIcon>();
      icon.label = &entry.AddComponent<engine::Text>();
      icon.icon = &entry.AddComponent<engine::UiImage>();
      return icon;
    };
  }

  // The group is set first, then the panel goes off and on, because the list fills when it is
  // switched on. After an earlier case the panel is already on, so it has to go off before it can
  // be switched on afresh.
  void ShowGroup(const std::string& group) {
    map.editor().currentPrefabGroup = map.runtime.prefabManager->GetPrefabGroupByName(group);
    panel->SetActive(false);
    panel->SetActive(true);
    map.Frame();
  }
  std::vector<engine::Vec2> EntryPositions() {
    std::vector<engine::Vec2> out;
    // Entries of the group shown before can still be children while they wait to be destroyed;
    // counting them would mix the positions of two groups.
    for (engine::WorldObject* child : content->Owner().transform().Children())
      if (!child->IsDestroyPending())
        out.push_back(child->GetComponent<engine::RectTransform>()->AnchoredPosition());
    return out;
  }

  // Members are built in this order and the constructor relies on it: the folder first, then the
  // map that reads it, then the reference into that map.
  maptest::TempFolder resources;
  maptest::MapWorld map;
  engine::World& world;
  engine::WorldObject* panel = nullptr;
  engine::RectTransform* content = nullptr;
  Tesk::ObjectList* list = nullptr;
};

TEST_F(PaletteWorld, FourAndFiveEntriesFillThreeRowsWorthOfHeight) {
  struct Case {
    const char* group;
    std::vector<engine::Vec2> positions;
  };
  const Case cases[] = {
      {"Four",
       {{kColumn1, kStartY}, {kColumn2, kStartY}, {kColumn1, kStartY - 130}, {kColumn2, kStartY - 130}}},
      {"Five",
       {{kColumn1, kStartY},
        {kColumn2, kStartY},
        {kColumn1, kStartY - 130},
        {kColumn2, kStartY - 130},
        {kColumn1, kStartY - 260}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    ShowGroup(c.group);
    EXPECT_EQ(EntryPositions(), c.positions);
    // Both counts give 3 * 130 + 20 = 410: in integers n / 2 + 1 is 3 for 4 and for 5, so four
    // entries leave a spare row.
    EXPECT_FLOAT_EQ(content->Size().y, 3 * kButtonHeight + 20);
  }
}

TEST_F(PaletteWorld, WithNoGroupChosenThePaletteShowsTheFirstGroup) {
  panel->SetActive(true);
  map.Frame();
  ASSERT_TRUE(map.editor().currentPrefabGroup);
  EXPECT_EQ(map.editor().currentPrefabGroup->name, "Four");
  EXPECT_EQ(EntryPositions().size(), 4u);
  // The first child is the entry for T0.json, labelled with the file's name without its extension.
  const auto* label = content->Owner().transform().Children().front()->GetComponent<engine::Text>();
  EXPECT_EQ(label->GetText(), "T0");
}

TEST_F(PaletteWorld, TheGroupListConfirmsTheGroupThatIsOnAndSizesItsContent) {
  engine::WorldObject& groupsPanel = world.CreateObject("Groups");
  auto& area =
      engine::CreateElement(world, "GroupContent", groupsPanel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto& toggles = groupsPanel.AddComponent<engine::ToggleGroup>();
  groupsPanel.SetActive(false);
  auto& groups = groupsPanel.AddComponent<Tesk::PrefabGroupList>();
  groups.startingYPosition = -10;
  groups.buttonHeight = 50;
  groups.content = &area;
  groups.toggleGroup = &toggles;
  groups.prefabGroupButton = [this](engine::WorldObject& parent) -> engine::Toggle& {
    engine::WorldObject& b =
        engine::CreateElement(world, "Button", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 40}, {0, 0})
            .Owner();
    engine::CreateElement(world, "Text", b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        .Owner()
        .AddComponent<engine::Text>();
    return b.AddComponent<engine::Toggle>();
  };
  groupsPanel.SetActive(true);
  map.Frame();
  ASSERT_EQ(groups.options.size(), 2u);
  // Two groups make 160: room for one button more than there are, plus 10 for the starting offset.
  EXPECT_FLOAT_EQ(area.Size().y, 50 * 3 + 10);
  // Switching the toggle on only marks Five; it becomes the palette's group through ConfirmButton.
  groups.options[1]->SetIsOn(true);
  groups.ConfirmButton();
  ASSERT_TRUE(map.editor().currentPrefabGroup);
  EXPECT_EQ(map.editor().currentPrefabGroup->name, "Five");

  // Opened again, the list marks the group on show, whatever was clicked last time.
  groups.options[0]->SetIsOn(true);
  groupsPanel.SetActive(false);
  groupsPanel.SetActive(true);
  EXPECT_FALSE(groups.options[0]->IsOn());
  EXPECT_TRUE(groups.options[1]->IsOn()) << "Five is on show";
}

}  // namespace
