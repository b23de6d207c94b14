// The world calls a behaviour's per-frame hooks wherever in its class tree they are overridden, and
// keeps the registration order among the behaviours that have them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

std::vector<std::string> g_journal;

struct Noting : Behaviour {
  std::string tag;
  void Note(const char* hook) { g_journal.push_back(tag + " " + hook); }
};

struct AllHooks : Noting {
  void OnFixedStep() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
};
struct InheritsHooks : AllHooks {};
struct LateOnly : Noting {
  void OnLateUpdate() override { Note("late"); }
};
struct Silent : Noting {};
struct CallsTheEmptyBase : Silent {
  void OnUpdate() override {
    Silent::OnUpdate();
    Note("update");
  }
};

template <class T>
void AddNoting(WorldObject& o, const char* tag) {
  o.AddComponent<T>().tag = tag;
}

TEST(BehaviourHooks, RunWhereverTheClassTreeOverridesThemInRegistrationOrder) {
  g_journal.clear();
  World world;
  WorldObject& o = world.CreateObject("Hooked");
  AddNoting<Silent>(o, "silent");
  AddNoting<AllHooks>(o, "all");
  AddNoting<LateOnly>(o, "late-only");
  AddNoting<CallsTheEmptyBase>(o, "calls-base");
  AddNoting<InheritsHooks>(o, "inherits");
  world.RunFrame(0.02);                                                          // one fixed step, one frame
  EXPECT_EQ(g_journal, (std::vector<std::string>{"all fixed", "inherits fixed",  //
                                                 "all update", "calls-base update", "inherits update",  //
                                                 "all late", "late-only late", "inherits late"}));

  g_journal.clear();
  world.RunFrame(0.02);
  EXPECT_EQ(g_journal.size(), 8u) << "every frame, not only the first";
}

}  // namespace
}  // namespace engine
