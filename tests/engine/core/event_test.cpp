/*
 * Checks how Event<int> removes handlers and how it behaves when its list changes during a raise.
 * Handlers append value * 10 plus a digit of their own to g_calls, so one vector shows who ran and
 * in what order. That vector outlives a test, so each test clears it first.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<int> g_calls;
void First(int v) {
  g_calls.push_back(v * 10 + 1);
}
void Second(int v) {
  g_calls.push_back(v * 10 + 2);
}

struct Listener {
  Event<int>* event = nullptr;
  void OnValue(int v) {
    g_calls.push_back(v * 10 + 3);
    event->Unsubscribe(this, &Listener::OnValue);
    event->Subscribe(Second);
  }
};

TEST(EventTest, UnsubscribeRemovesOneOccurrence) {
  g_calls.clear();
  Event<int> e;
  e.Subscribe(First);
  e.Subscribe(Second);
  e.Subscribe(First);
  e.Unsubscribe(First);
  EXPECT_EQ(e.Count(), 2);
  e.Raise(1);
  // The later of the two First entries went; dropping the earlier one would give {12, 11}.
  EXPECT_EQ(g_calls, (std::vector<int>{11, 12}));
  e.Unsubscribe(First);
  e.Unsubscribe(First);  // nothing left to remove: no effect
  EXPECT_EQ(e.Count(), 1);
}

TEST(EventTest, RaiseCallsTheListItStartedWith) {
  g_calls.clear();
  Event<int> e;
  Listener l{&e};
  e.Subscribe(&l, &Listener::OnValue);
  e.Subscribe(First);
  e.Raise(2);
  EXPECT_EQ(g_calls, (std::vector<int>{23, 21})) << "changes take effect for the next raise";
  g_calls.clear();
  e.Raise(3);
  // OnValue swapped itself for Second during the previous raise.
  EXPECT_EQ(g_calls, (std::vector<int>{31, 32}));
}

TEST(EventTest, MemberHandlersAreEqualPerObject) {
  g_calls.clear();
  Event<int> e;
  Listener a{&e}, b{&e};
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&b, &Listener::OnValue);
  e.Unsubscribe(&a, &Listener::OnValue);
  EXPECT_EQ(e.Count(), 1);
}

}  // namespace
}  // namespace engine
