/*
 * Checks when World resumes coroutine routines and what ends them. Runner's routines push steps
 * around their waits, so the steps list shows how far they got. Frame moves a fake real-time clock
 * and the world's frame time together, and the time scale then separates scaled waits from real
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

struct Runner : Behaviour {
  std::vector<std::string> steps;

  Routine Scaled() {
    steps.push_back("scaled-begin");
    co_await WaitSeconds(1.0);
    steps.push_back("scaled-end");
  }
  Routine Real() {
    steps.push_back("real-begin");
    co_await WaitRealSeconds(1.0);
    steps.push_back("real-end");
  }
  Routine Inner() {
    steps.push_back("inner-begin");
    co_await NextFrame();
    steps.push_back("inner-end");
  }
  Routine Outer() {
    steps.push_back("outer-begin");
    co_await Inner();
    steps.push_back("outer-end");
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      steps.push_back("frame" + std::to_string(i));
      co_await NextFrame();
    }
  }
  Routine EndOfFrames() {
    co_await EndOfFrame();
    steps.push_back("eof1");
    co_await EndOfFrame();
    steps.push_back("eof2");
  }
  bool flag = false;
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    steps.push_back("until");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    world.time().SetClock([this] { return realNow; });
    runner = &world.CreateObject("R").AddComponent<Runner>();
  }
  void Frame(double dt) {
    // The clock moves first, so waits checked inside RunFrame see this frame's real time.
    realNow += dt;
    world.RunFrame(dt);
  }
  double realNow = 100;
  World world;
  Runner* runner;
};

TEST_F(RoutineTest, FirstSliceRunsAtOnce) {
  runner->StartRoutine(runner->Outer());
  // Starting runs through the nested routine as well, up to its first wait.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  Frame(0.016);
  // Finishing Inner resumes Outer in the same frame, without waiting for another.
  EXPECT_EQ(runner->steps,
            (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
  runner->StartRoutine(runner->Scaled());
  runner->StartRoutine(runner->Real());
  world.time().SetTimeScale(0);
  // Two real seconds pass, enough for the one-second real wait, while scaled time stays where it
  // was.
  for (int i = 0; i < 100; ++i) Frame(0.02);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"scaled-begin", "real-begin", "real-end"}));
  world.time().SetTimeScale(1);
  // Fifty frames of 0.02 add up to 1.0; the extra one covers rounding in the sum.
  for (int i = 0; i < 51; ++i) Frame(0.02);
  EXPECT_EQ(runner->steps.back(), "scaled-end");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runner->StartRoutine(runner->Frames());
  Frame(0.01);
  Frame(0.01);
  // frame0 ran at the start call, so two frames give three steps.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfThisFrameThenTheNext) {
  runner->StartRoutine(runner->EndOfFrames());
  Frame(0.01);
  // The second wait begins at the end of this frame and must not be met by that same end.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"eof1"}));
  Frame(0.01);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"eof1", "eof2"}));
}

TEST_F(RoutineTest, ConditionIsCheckedEveryFrame) {
  runner->StartRoutine(runner->Until());
  Frame(0.01);
  EXPECT_TRUE(runner->steps.empty());
  runner->flag = true;
  Frame(0.01);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsObject) {
  struct Case {
    const char* name;
    bool destroy;
  };
  for (Case c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
    SCOPED_TRACE(c.name);
    WorldObject& o = world.CreateObject("Owner");
    Runner& r = o.AddComponent<Runner>();
    r.StartRoutine(r.Frames());
    // One, not two: the previous case left no routine behind.
    ASSERT_EQ(world.Routines().Count(), 1);
    if (c.destroy) {
      world.Destroy(o);
    } else {
      o.SetActive(false);
    }
    Frame(0.01);
    EXPECT_EQ(world.Routines().Count(), 0);
    // The reference r dangles once the object has been destroyed, so only the deactivated case
    // looks at it again.
    if (!c.destroy) {
      o.SetActive(true);
      Frame(0.01);
      EXPECT_EQ(r.steps, (std::vector<std::string>{"frame0"})) << "a stopped routine does not come back";
      world.Destroy(o);
      Frame(0.01);
    }
  }
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
  RoutineId a = runner->StartRoutine(runner->Frames());
  runner->StartRoutine(runner->Until());
  runner->StopRoutine(a);
  Frame(0.01);
  // The one left is Until, still waiting because flag is false.
  EXPECT_EQ(world.Routines().Count(), 1);
  EXPECT_FALSE(world.Routines().IsRunning(a));
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  runner->Owner().SetActive(false);
  EXPECT_FALSE(runner->StartRoutine(runner->Frames()));
  // A refused start does not even run the first slice.
  EXPECT_TRUE(runner->steps.empty());
}

}  // namespace
}  // namespace engine
