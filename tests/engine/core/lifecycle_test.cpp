/*
 * Checks the order in which World runs behaviour hooks and when creation, destruction and scene
 * loads take effect. Recorder components push their tag plus the hook's name to the journal that
 * g_journal points at; tests clear the journal, run frames and compare what was added. Destroy and
 * LoadScene only queue work that RunFrame carries out at its end, so a test has to run a frame
 * before it looks for the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::vector<std::string>* g_journal = nullptr;

struct Recorder : Behaviour {
  // Prefix that tells recorders apart, as in "p-disabled"; left empty, the journal holds bare hook
  // names, which the count of "fixed" relies on.
  std::string tag;
  explicit Recorder(std::string t = "") : tag(std::move(t)) {}
  void Note(const char* hook) {
    if (g_journal) g_journal->push_back(tag + hook);
  }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  // The world member is destroyed after TearDown, so a hook run at that point finds null and is
  // not written to the journal.
  void TearDown() override { g_journal = nullptr; }
  std::vector<std::string> journal;
  World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossCreationFramesDeactivationAndDestruction) {
  WorldObject& o = world.CreateObject("A");
  o.AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"created", "enabled"}));

  journal.clear();
  world.RunFrame(0.02);  // exactly one fixed step
  // Start comes before the first fixed step, not just before the first update.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "fixed", "update", "late"}));

  journal.clear();
  o.SetActive(false);
  world.RunFrame(0.02);
  o.SetActive(true);
  // The frame run while inactive adds nothing, and reactivation does not repeat created.
  EXPECT_EQ(journal, (std::vector<std::string>{"disabled", "enabled"}));

  journal.clear();
  world.Destroy(o);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  world.RunFrame(0.0);
  // No time passes, so no fixed step runs; update and late still do, and the object goes only
  // after them. The reactivation above did not bring a second start.
  EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "disabled", "destroyed"}));
}

TEST_F(LifecycleTest, CreatedWaitsUntilTheObjectIsFirstActive) {
  WorldObject& parent = world.CreateObject("P");
  parent.SetActive(false);
  WorldObject& child = world.CreateObject("C", &parent);
  child.AddComponent<Recorder>();
  world.RunFrame(0.02);
  // The child's own flag is still on; the inactive parent alone holds its hooks back.
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"created", "enabled"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsCreatedButNotEnabledOrUpdated) {
  WorldObject& o = world.CreateObject("A");
  Recorder& r = o.AddComponent<Recorder>();
  r.SetEnabled(false);
  journal.clear();
  world.RunFrame(0.02);
  EXPECT_TRUE(journal.empty());
  r.SetEnabled(true);
  world.RunFrame(0.0);
  // No frame had run while the behaviour was enabled, so its start was still due and comes before
  // the first update.
  EXPECT_EQ(journal, (std::vector<std::string>{"enabled", "start", "update", "late"}));
}

TEST_F(LifecycleTest, DeferredDestructionKeepsChildCountStableAndEmptiesHandles) {
  WorldObject& root = world.CreateObject("Root");
  for (int i = 0; i < 5; ++i) world.CreateObject("Child" + std::to_string(i), &root);
  std::vector<Handle<WorldObject>> handles;
  for (WorldObject* c : root.transform().Children()) handles.emplace_back(c);

  int visited = 0;
  // The loop depends on children staying in place: if Destroy removed them at once, later ones
  // would shift down and i would skip, visiting only children 0, 2 and 4.
  for (int i = 0; i < root.transform().ChildCount(); ++i) {
    world.Destroy(root.transform().Child(i));
    ++visited;
  }
  EXPECT_EQ(visited, 5);
  EXPECT_EQ(root.transform().ChildCount(), 5);
  EXPECT_TRUE(handles[0]) << "still there until the end of the frame";

  world.RunFrame(0.0);
  EXPECT_EQ(root.transform().ChildCount(), 0);
  for (auto& h : handles) EXPECT_FALSE(h);
  EXPECT_EQ(world.ObjectCount(), 1);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
  WorldObject& o = world.CreateObject("Timed");
  Handle<WorldObject> h(o);
  world.Destroy(o, 0.5);
  world.RunFrame(0.3);
  EXPECT_TRUE(h);
  world.time().SetTimeScale(0);
  world.RunFrame(0.3);
  EXPECT_TRUE(h) << "a paused world does not advance the delay";
  world.time().SetTimeScale(1);
  world.RunFrame(0.3);
  // Scaled time is now 0.6, past 0.5; had the paused frame counted, the object would have been
  // gone one check earlier.
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysTheSubtreeChildrenFirst) {
  WorldObject& p = world.CreateObject("P");
  p.AddComponent<Recorder>("p-");
  WorldObject& c = world.CreateObject("C", &p);
  c.AddComponent<Recorder>("c-");
  journal.clear();
  Handle<WorldObject> child(c);
  world.Destroy(p);
  world.RunFrame(0.0);
  EXPECT_FALSE(child);
  // The same frame also runs update and late hooks, so only the last four entries are compared.
  std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"c-disabled", "c-destroyed", "p-disabled", "p-destroyed"}));
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameTypeAndTag) {
  WorldObject& a = world.CreateObject("Lever_1");
  a.SetTag("Player");
  a.AddComponent<Recorder>();
  WorldObject& b = world.CreateObject("Lever_1");
  b.SetTag("Player");
  b.AddComponent<Recorder>();
  a.SetActive(false);

  // The inactive object was created first, so finding the second shows that inactive ones are
  // skipped.
  EXPECT_EQ(world.FindObjectByName("Lever_1"), &b);
  EXPECT_EQ(world.FindObjectByName("Lever"), nullptr) << "exact names only";
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(world.FindObjectsWithTag("Player"), (std::vector<WorldObject*>{&b}));
}

TEST_F(LifecycleTest, ComponentLookupWalksParentsAndChildren) {
  WorldObject& p = world.CreateObject("P");
  WorldObject& c = world.CreateObject("C", &p);
  WorldObject& g = world.CreateObject("G", &c);
  Recorder& onGrandchild = g.AddComponent<Recorder>();
  Recorder& onParent = p.AddComponent<Recorder>();
  EXPECT_EQ(c.GetComponentInChildren<Recorder>(), &onGrandchild);
  EXPECT_EQ(c.GetComponentInParent<Recorder>(), &onParent);
  // The search counts the object it starts from: the parent's own recorder and the grandchild's.
  EXPECT_EQ(p.GetComponentsInChildren<Recorder>().size(), 2u);
  g.SetActive(false);
  EXPECT_EQ(c.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(c.GetComponentInChildren<Recorder>(true), &onGrandchild);
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
  SceneRegistry scenes;
  scenes.Register("Next", [](World& w) { w.CreateObject("FromNext"); });
  world.SetSceneRegistry(&scenes);
  WorldObject& kept = world.CreateObject("Kept");
  world.CreateObject("KeptChild", &kept);
  // Only the root is marked; its child survives with it.
  world.KeepAcrossSceneLoads(kept);
  Handle<WorldObject> gone(world.CreateObject("Gone"));

  world.LoadScene("Next");
  EXPECT_TRUE(gone) << "the load happens at the end of the frame";
  world.RunFrame(0.0);
  EXPECT_FALSE(gone);
  EXPECT_NE(world.FindObjectByName("Kept"), nullptr);
  EXPECT_NE(world.FindObjectByName("KeptChild"), nullptr);
  EXPECT_NE(world.FindObjectByName("FromNext"), nullptr);
  EXPECT_EQ(world.ActiveSceneName(), "Next");
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedScaledTime) {
  WorldObject& o = world.CreateObject("A");
  o.AddComponent<Recorder>();
  auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "fixed"); };
  journal.clear();
  world.RunFrame(0.05);  // 2 steps, 0.01 left over
  EXPECT_EQ(fixedCount(), 2);
  world.RunFrame(0.01);  // the leftover completes a third
  EXPECT_EQ(fixedCount(), 3);
  world.time().SetTimeScale(0);
  world.RunFrame(0.1);
  // At scale 0 the 0.1 seconds, otherwise worth five steps, add none.
  EXPECT_EQ(fixedCount(), 3);
}

}  // namespace
}  // namespace engine
