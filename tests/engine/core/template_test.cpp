/*
 * Checks loading object templates from JSON files and instantiating them in a World. SetUp
 * registers Spinner and Marker and makes a temporary folder; a test writes files there, points a
 * ResourceStore at it and loads by path without the extension. The registry is global and must
 * know the types before a load, since component entries name them by string. Load failures come
 * back as null or are left out of a list, with the reason in the log, which LogCapture collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/component_registry.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resource_store.h"
#include "engine/core/world.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct Spinner : Behaviour {
  float speed = 1;
  int turns = 0;
  std::string label;
  Vec2 size{1, 1};
  std::vector<std::string> names;
  bool started = false;  // runtime state, not copied into clones
  void OnStart() override { started = true; }
};

// Has no fields, so it shows that a type registered by name alone can be built from a template.
struct Marker : Component {};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before every test in the fixture, so the global registry has to accept the same
    // names again.
    ComponentRegistry::Global()
        .Register<Spinner>("Spinner")
        .Field("speed", &Spinner::speed)
        .Field("turns", &Spinner::turns)
        .Field("label", &Spinner::label)
        .Field("size", &Spinner::size)
        .Field("names", &Spinner::names);
    ComponentRegistry::Global().Register<Marker>("Marker");
    // The random suffix keeps runs at the same time out of each other's folders, which TearDown
    // deletes whole.
    root = fs::temp_directory_path() / ("confluence-templates-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Blocks" / "Inner");
  }
  void TearDown() override { fs::remove_all(root); }
  // ofstream creates no folders, so rel must lie in one made by SetUp. The temporary stream closes
  // at the end of the statement, so the file is complete before a store reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  fs::path root;
};

TEST_F(TemplateTest, InstantiateGivesTheTemplatesNameAndClonesConfiguredComponents) {
  // No name is given at the root, so it comes from the file, while the child names itself Hub.
  Write("Blocks/Wheel.json", R"({"tag": "StoneBlock", "layer": "Tesk_Obstruction",
    "components": [{"type": "Spinner", "speed": 2.5, "turns": 3, "label": "x", "size": [2, 3], "names": ["a", "b"]}],
    "children": [{"name": "Hub", "position": [0, 1, 0], "components": [{"type": "Marker"}]}]})");
  ResourceStore store(root);
  const ObjectTemplate* t = store.LoadTemplate("Blocks/Wheel");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name(), "Wheel");

  World world;
  WorldObject& a = world.Instantiate(*t, {4, 5, 0}, QuatFromEuler({0, 0, 90}));
  WorldObject& b = world.Instantiate(*t, {0, 0, 0});
  EXPECT_EQ(a.Name(), "Wheel");
  EXPECT_EQ(b.Name(), "Wheel") << "no suffix for the second copy either";
  EXPECT_EQ(a.Tag(), "StoneBlock");
  EXPECT_EQ(LayerTable::Global().LayerToName(a.Layer()), "Tesk_Obstruction");
  Spinner* s = a.GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_EQ(s->turns, 3);
  EXPECT_EQ(s->size, Vec2(2, 3));
  EXPECT_EQ(s->names, (std::vector<std::string>{"a", "b"}));
  s->speed = 9;
  EXPECT_FLOAT_EQ(b.GetComponent<Spinner>()->speed, 2.5f) << "each instance owns its copy";
  ASSERT_EQ(a.transform().ChildCount(), 1);
  WorldObject& hub = a.transform().Child(0);
  EXPECT_EQ(hub.Name(), "Hub");
  EXPECT_NE(hub.GetComponent<Marker>(), nullptr);
  EXPECT_NEAR(hub.transform().Position().x, 3, 1e-5);  // (0, 1) turned by 90 degrees, plus (4, 5)
  EXPECT_NEAR(hub.transform().Position().y, 5, 1e-5);
}

TEST_F(TemplateTest, BrokenTemplatesAreReportedWithFileAndFieldAndTheRestLoads) {
  Write("Blocks/A_Good.json", R"({"components": [{"type": "Spinner", "speed": 1}]})");
  Write("Blocks/B_BadJson.json", R"({"components": [)");
  Write("Blocks/C_Unknown.json", R"({"components": [{"type": "NoSuchThing"}]})");
  Write("Blocks/D_WrongType.json", R"({"components": [{"type": "Spinner", "turns": "three"}]})");
  Write("Blocks/E_NoField.json", R"({"components": [{"type": "Spinner", "sped": 1}]})");
  Write("Blocks/Inner/F_Nested.json", R"({})");
  Write("Blocks/notes.txt", "not a template");

  ResourceStore store(root);
  LogCapture log;
  // Subfolders are included, and the path of a nested template is relative to the store's root.
  std::vector<const ObjectTemplate*> all = store.LoadAllTemplates("Blocks");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Name(), "A_Good");
  EXPECT_EQ(all[1]->Name(), "F_Nested");
  EXPECT_EQ(all[1]->Path(), "Blocks/Inner/F_Nested");

  EXPECT_EQ(log.Count(LogLevel::Error, "B_BadJson.json"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "unknown component \"NoSuchThing\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "field \"turns\" of Spinner must be integer"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Spinner has no field \"sped\""), 1);
  // Each file name in exactly one error means a single mistake is not reported twice and the
  // message says where it is.
  for (const char* file : {"C_Unknown", "D_WrongType", "E_NoField"})
    EXPECT_EQ(log.Count(LogLevel::Error, file), 1) << file;

  log.Clear();
  store.LoadAllTemplates("Blocks");
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a broken file is reported once";
}

TEST_F(TemplateTest, ATemplateThatCannotBeHadIsLoggedOnceWithItsPathAndTheReason) {
  Write("Blocks/BadJson.json", R"({"components": [)");
  Write("Blocks/Unknown.json", R"({"components": [{"type": "NoSuchThing"}]})");
  Write("Blocks/TooBig.json", R"({"components": [{"type": "Spinner", "turns": 3000000000}]})");
  struct Case {
    const char* path;
    const char* reason;
  };
  // 3000000000 is a whole number but above int's 2147483647, so it is refused with the same
  // message as a wrong type. The JSON reason stops before the column number, which the test leaves
  // open.
  const Case cases[] = {
      {"Blocks/Missing", "no such file"},
      {"Blocks/BadJson", "not valid JSON (parse error at line 1, column"},
      {"Blocks/Unknown", "unknown component \"NoSuchThing\""},
      {"Blocks/TooBig", "field \"turns\" of Spinner must be integer"},
      {"../Outside", "the path leaves the resource folder"},
      {"", "Template path is empty"},
  };
  ResourceStore store(root);
  LogCapture log;
  for (const Case& c : cases) {
    for (int call = 0; call < 3; ++call) EXPECT_EQ(store.LoadTemplate(c.path), nullptr) << c.path;
    // ASSERT and not EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(log.Entries().size(), 1u) << "once per path, not once per call: " << c.path;
    const LogEntry& entry = log.Entries().front();
    EXPECT_EQ(entry.level, LogLevel::Error);
    EXPECT_NE(entry.text.find(c.path), std::string::npos) << entry.text;
    EXPECT_NE(entry.text.find(c.reason), std::string::npos) << entry.text;
    log.Clear();
  }
}

TEST_F(TemplateTest, PathsOutsideTheStoreAndMissingFoldersFindNothing) {
  Write("Blocks/A.json", "{}");
  // With the store rooted at Blocks, ../Blocks/A leads back to a file that exists, so a null here
  // means the path was refused and not that nothing was found.
  ResourceStore store(root / "Blocks");
  EXPECT_EQ(store.LoadTemplate("../Blocks/A"), nullptr);
  EXPECT_TRUE(store.LoadAllTemplates("Nowhere").empty());
  EXPECT_TRUE(store.Exists("A"));
  EXPECT_FALSE(store.Exists("../Blocks/A"));
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsTheGivenWorldPose) {
  Write("Blocks/Plain.json", R"({"scale": [2, 2, 1]})");
  ResourceStore store(root);
  const ObjectTemplate* plain = store.LoadTemplate("Blocks/Plain");
  ASSERT_NE(plain, nullptr);
  World world;
  WorldObject& parent = world.CreateObject("MapRoot");
  parent.transform().SetPosition({10, 0, 0});
  WorldObject& o = world.Instantiate(*plain, {1, 1, 0}, Quat(1, 0, 0, 0), &parent);
  EXPECT_EQ(o.transform().Parent(), &parent);
  EXPECT_NEAR(o.transform().Position().x, 1, 1e-5);
  // World 1 under a parent at 10 is local 1 - 10 = -9.
  EXPECT_NEAR(o.transform().LocalPosition().x, -9, 1e-5);
  EXPECT_NEAR(o.transform().LossyScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace engine
