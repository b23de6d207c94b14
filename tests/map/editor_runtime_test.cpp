/*
 * Exercises the per-world singleton lookup, the map editor component and the component that
 * toggles children, each in a headless world built inside the test. Objects get their components
 * by AddComponent, or by Attach when fields have to be set first, and frames are run by hand
 * because deferred destruction, scene changes and the editor's start-up show only after a frame.
 * The data folder override is shared by the whole process, so the test that sets it also clears
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/paths.h"
#include "map/quill_map_editor.h"
#include "map/singleton.h"
#include "map/toggle_children.h"
#include "map_test_world.h"

namespace {

using Tesk::QuillMapEditor;

// An empty type, so whatever the tests observe comes from the Singleton base alone.
class TestSingle : public Tesk::Singleton<TestSingle> {};

// Two worlds each hold their own instance, and the earliest one in a world wins: with First and
// Second both in a, the lookup gives First until it is destroyed.
TEST(Singleton, RemembersOneInstancePerWorldAndFindsANewOneWhenItGoes) {
  engine::World a, b;
  EXPECT_EQ(TestSingle::Instance(a), nullptr);

  TestSingle& first = a.CreateObject("First").AddComponent<TestSingle>();
  TestSingle& other = b.CreateObject("Other").AddComponent<TestSingle>();
  TestSingle& second = a.CreateObject("Second").AddComponent<TestSingle>();
  EXPECT_EQ(TestSingle::Instance(a), &first);
  EXPECT_EQ(TestSingle::Instance(b), &other);

  // Destroy is deferred to the end of the frame, so a frame has to run before Second can take
  // over. The lookup must then drop the instance it remembered instead of returning a dead one.
  a.Destroy(first.Owner());
  a.RunFrame(0.02);
  EXPECT_EQ(TestSingle::Instance(a), &second);
  // The full name joins namespace and class with a dot, not with the C++ double colon.
  EXPECT_EQ(Tesk::FullTypeName<QuillMapEditor>(), "Tesk.QuillMapEditor");
}

// One rule for every lookup: an object is found until it is really destroyed (at once with
// DestroyImmediate, at the end of the frame with Destroy), and then the next one is found instead.
TEST(Singleton, AndEveryWorldLookupStopFindingAnObjectWhenItIsReallyDestroyed) {
  using Found = std::vector<const engine::WorldObject*>;
  // Components are turned into their owners, so lookups that return objects and lookups that
  // return components can be compared with the same expected list.
  auto owners = [](const auto& components) {
    Found out;
    for (const auto* c : components) out.push_back(&c->Owner());
    return out;
  };
  // A failed lookup becomes a list holding one null, which cannot equal an expected list and so
  // shows up as a mismatch instead of a null dereference.
  auto owner = [](const auto* component) { return Found{component ? &component->Owner() : nullptr}; };
  struct Lookup {
    const char* name;
    std::function<Found(engine::World&)> find;
    bool findsAll;  // the whole list rather than the first match
  };
  const Lookup lookups[] = {
      {"by name", [](engine::World& w) { return Found{w.FindObjectByName("Twin")}; }, false},
      {"by tag",
       [](engine::World& w) {
         const std::vector<engine::WorldObject*> tagged = w.FindObjectsWithTag("Pair");
         return Found(tagged.begin(), tagged.end());
       },
       true},
      {"of type", [&](engine::World& w) { return owner(w.FindObjectOfType<TestSingle>()); }, false},
      {"of type, inactive too", [&](engine::World& w) { return owner(w.FindObjectOfType<TestSingle>(true)); },
       false},
      {"all of type", [&](engine::World& w) { return owners(w.FindObjectsOfType<TestSingle>()); }, true},
      {"all of type, inactive too",
       [&](engine::World& w) { return owners(w.FindObjectsOfType<TestSingle>(true)); }, true},
      {"single instance", [&](engine::World& w) { return owner(TestSingle::Instance(w)); }, false},
  };
  struct Destruction {
    const char* name;
    std::function<void(engine::World&, engine::WorldObject&)> apply;
    // Whether the target is still found straight after apply returns. Destroy alone leaves it
    // findable for the rest of the frame.
    bool stillFound;
  };
  const Destruction destructions[] = {
      {"none", [](engine::World&, engine::WorldObject&) {}, true},
      {"Destroy, same frame", [](engine::World& w, engine::WorldObject& o) { w.Destroy(o); }, true},
      {"Destroy, after the frame",
       [](engine::World& w, engine::WorldObject& o) {
         w.Destroy(o);
         w.RunFrame(0.02);
       },
       false},
      {"DestroyImmediate", [](engine::World& w, engine::WorldObject& o) { w.DestroyImmediate(o); }, false},
  };
  for (const Destruction& d : destructions) {
    for (const Lookup& l : lookups) {
      SCOPED_TRACE(std::string(d.name) + " / " + l.name);
      // Each combination gets a fresh world, since apply may destroy the target and the lookup
      // order depends on which Twin was made first.
      engine::World world;
      engine::WorldObject& target = world.CreateObject("Twin");
      engine::WorldObject& survivor = world.CreateObject("Twin");
      for (engine::WorldObject* o : {&target, &survivor}) {
        o->SetTag("Pair");
        o->AddComponent<TestSingle>();
      }
      // Besides checking the starting point, this makes the singleton look up the target before it
      // is destroyed, so the later lookup has to cope with an instance that was already found.
      ASSERT_EQ(TestSingle::Instance(world), target.GetComponent<TestSingle>());
      d.apply(world, target);
      // For "Destroy, same frame" the name lookup expects only the target, while the tag lookup
      // expects target and survivor in creation order. After DestroyImmediate both expect just the
      // survivor.
      Found expected = d.stillFound ? Found{&target} : Found{&survivor};
      if (l.findsAll && d.stillFound) expected.push_back(&survivor);
      EXPECT_EQ(l.find(world), expected);
    }
  }
}

TEST(Singleton, ExtraInstancesRemoveThemselvesAndPersistentOnesSurviveSceneLoads) {
  engine::World world;
  engine::SceneRegistry scenes;
  // The scene builder adds nothing, so an object found after the load must have been carried over.
  scenes.Register("Next", [](engine::World&) {});
  world.SetSceneRegistry(&scenes);

  // The components are built first and attached later, so their flags are already set when they
  // join the world.
  auto keeper = std::make_shared<TestSingle>();
  keeper->persistant = true;
  world.CreateObject("Keeper").Attach(keeper);
  auto extra = std::make_shared<TestSingle>();
  extra->destroyExtraInstances = true;
  engine::WorldObject& extraObject = world.CreateObject("Extra");
  extraObject.Attach(extra);
  // The handle can be tested after the object is gone, where the plain reference would dangle.
  const engine::Handle<engine::WorldObject> extraHandle(&extraObject);
  world.RunFrame(0.02);
  EXPECT_FALSE(extraHandle);

  world.LoadScene("Next");
  world.RunFrame(0.02);
  EXPECT_EQ(world.FindObjectByName("Keeper"), &keeper->Owner());
  EXPECT_EQ(TestSingle::Instance(world), keeper.get());
}

// Records a return to viewing by clearing dragging, which starts out true so that the call leaves
// a trace.
class FakeController : public Tesk::PlacementController {
 public:
  void SetViewing() override { dragging = false; }
  bool dragging = true;
};

TEST(QuillMapEditor, SwitchingPlacementReturnsBothControllersToViewingAndEnablesOne) {
  engine::World world;
  engine::WorldObject& o = world.CreateObject("Editor");
  QuillMapEditor& editor = o.AddComponent<QuillMapEditor>();
  FakeController& simple = o.AddComponent<FakeController>();
  FakeController& advanced = o.AddComponent<FakeController>();
  editor.simpleObjectPlacementController = &simple;
  editor.advancedObjectPlacementController = &advanced;
  // Written straight to the field, as scene data would be, so nothing is switched until the first
  // frame applies it.
  editor.placementMethod = QuillMapEditor::PlacementMethod::Advanced;
  int raised = 0;
  editor.OnSwitchPlacementMethod.Subscribe(engine::EventHandler<>::Of(&raised, [&raised] { ++raised; }));

  world.RunFrame(0.02);  // start-up applies the scene's method
  EXPECT_FALSE(simple.Enabled());
  EXPECT_TRUE(advanced.Enabled());

  // Start-up may already have cleared both flags, so they are raised again. Finding them false
  // afterwards then proves that this switch reached both controllers, not just the one being
  // disabled.
  simple.dragging = advanced.dragging = true;
  editor.SetPlacementMethod(QuillMapEditor::PlacementMethod::Simple);
  EXPECT_FALSE(simple.dragging);
  EXPECT_FALSE(advanced.dragging);
  EXPECT_TRUE(simple.Enabled());
  EXPECT_FALSE(advanced.Enabled());
  EXPECT_EQ(editor.GetPlacementMethod(), QuillMapEditor::PlacementMethod::Simple);
  // The handler was subscribed before the first frame, so the start-up switch counts as well as
  // the explicit one.
  EXPECT_EQ(raised, 2);
}

TEST(QuillMapEditor, ModesAndTheMapDirectory) {
  maptest::TempFolder data;
  // The override has to be in place before the editor is attached, because the directories are
  // worked out at that moment.
  engine::SetDataFolderOverride(data.path());
  engine::World world;
  auto made = std::make_shared<QuillMapEditor>();
  made->mapDirectoryBuild = made->mapDirectoryEditor = "/scene/value";
  world.CreateObject("Editor").Attach(made);
  QuillMapEditor& editor = *QuillMapEditor::Instance(world);

  const std::string expected = (data.path() / "Assets" / "Resources" / "levels" / "Output").string();
  EXPECT_EQ(editor.mapDirectoryBuild, expected);  // replaced when created
  EXPECT_EQ(editor.mapDirectoryEditor, expected);
  EXPECT_EQ(editor.GetmapDirectoryBuild(), expected);
  EXPECT_EQ(editor.GetmapDirectoryBuild(), expected);

  int changes = 0;
  editor.OnModeChanged.Subscribe(engine::EventHandler<>::Of(&changes, [&changes] { ++changes; }));
  EXPECT_TRUE(editor.IsInEditMode());
  editor.SwitchToPlayMode();
  EXPECT_TRUE(editor.IsInPlayMode());
  EXPECT_FALSE(editor.IsInEditMode());
  editor.SwitchToEditMode();
  EXPECT_TRUE(editor.IsInEditMode());
  EXPECT_EQ(changes, 2);
  // Clears the process-wide override before the temporary folder is removed, so later tests do not
  // point at a folder that is gone.
  engine::SetDataFolderOverride({});
}

// The component acts as soon as it is added, using the editor's mode at that time, so each child
// must exist before ToggleChildren is added to its parent.
TEST(ToggleChildren, HidesChildrenOfObjectsMadeInEditModeAndShowsThemInPlayMode) {
  engine::World world;
  QuillMapEditor& editor = world.CreateObject("Editor").AddComponent<QuillMapEditor>();
  engine::WorldObject& first = world.CreateObject("Lamp 1");
  engine::WorldObject& firstChild = world.CreateObject("Glow", &first);
  first.AddComponent<Tesk::ToggleChildren>();
  EXPECT_FALSE(firstChild.ActiveSelf());  // first level: still edit mode while loading

  editor.SwitchToPlayMode();
  engine::WorldObject& second = world.CreateObject("Lamp 2");
  engine::WorldObject& secondChild = world.CreateObject("Glow", &second);
  // Hidden beforehand, so that only the component can have made it active.
  secondChild.SetActive(false);
  second.AddComponent<Tesk::ToggleChildren>();
  EXPECT_TRUE(secondChild.ActiveSelf());
}

}  // namespace
