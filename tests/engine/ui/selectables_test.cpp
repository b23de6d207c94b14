/*
 * Drives toggles, sliders, text inputs and buttons through their public calls and checks the
 * resulting state and the events raised on the way. Where notifications matter a handler records
 * them, so their order and number count as much as the final value. Table cases build a new world
 * each, which keeps one case's state out of the next. Apart from the test of the toggle group's
 * start, no frame is run: setters, clicks and typing must take effect immediately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

// A group of three toggles; `changes` records every onValueChanged as "<index>:<value>".
struct ToggleFixture {
  World world;
  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;

  explicit ToggleFixture(bool allowSwitchOff) {
    WorldObject& root = world.CreateObject("Group");
    group = &root.AddComponent<ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < 3; ++i) {
      Toggle& t = world.CreateObject("Toggle" + std::to_string(i), &root).AddComponent<Toggle>();
      t.SetGroup(group);
      // The handler captures `this`, so the fixture must stay where it was built. `i` is copied,
      // since the loop variable is gone by the time a test changes a toggle.
      t.onValueChanged.Subscribe(Event<bool>::Handler::Of(
          &t, [this, i](bool on) { changes.push_back(std::to_string(i) + ":" + (on ? "1" : "0")); }));
      toggles.push_back(&t);
    }
  }
  // Character i stands for toggle i: "001" means only the last is on.
  std::string States() const {
    std::string s;
    for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
    return s;
  }
};

TEST(ToggleGroup, KeepsTogglesMutuallyExclusive) {
  struct Step {
    int toggle;
    bool on;
  };
  struct Case {
    const char* name;
    bool allowSwitchOff;
    std::vector<Step> steps;
    const char* states;
    std::vector<std::string> changes;
  };
  const Case cases[] = {
      {"switching one on switches the other off",
       false,
       {{0, true}, {2, true}},
       "001",
       {"0:1", "0:0", "2:1"}},
      {"the last one cannot be switched off", false, {{1, true}, {1, false}}, "010", {"1:1"}},
      {"with allowSwitchOff it can", true, {{1, true}, {1, false}}, "000", {"1:1", "1:0"}},
      {"switching an off one off changes nothing", false, {{0, true}, {2, false}}, "100", {"0:1"}},
  };
  for (const Case& c : cases) {
    // Without a frame the group's start does not run, so the steps begin from 000. In the first
    // case, turning toggle 2 on must report 0 going off before 2 going on; a refused or empty
    // change must report nothing.
    ToggleFixture f(c.allowSwitchOff);
    for (const Step& s : c.steps) f.toggles[static_cast<size_t>(s.toggle)]->SetIsOn(s.on);
    EXPECT_EQ(f.States(), c.states) << c.name;
    EXPECT_EQ(f.changes, c.changes) << c.name;
  }
}

TEST(ToggleGroup, StartsWithOneOnAndClickFollowsTheRules) {
  ToggleFixture f(false);
  f.world.RunFrame(0.02);  // the group's start switches its first toggle on
  EXPECT_EQ(f.States(), "100");
  f.toggles[0]->Click();
  EXPECT_EQ(f.States(), "100") << "clicking the only toggle on does not switch it off";
  f.toggles[1]->Click();
  EXPECT_EQ(f.States(), "010");
  // Unlike a click, this clears the group even though `allowSwitchOff` is false.
  f.group->SetAllTogglesOff();
  EXPECT_EQ(f.States(), "000");

  f.toggles[2]->interactable = false;
  f.toggles[2]->Click();
  EXPECT_EQ(f.States(), "000") << "a toggle that is not interactable ignores clicks";
}

TEST(Slider, ClampsAndRoundsTheValue) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // Values out of range stop at the nearer end, and whole numbers round to the nearest: 7.4 gives
  // 7, 7.5 gives 8. NaN compares false with both ends, so a plain comparison would not catch it;
  // it must come out as the minimum.
  const Case cases[] = {
      {0, 10, false, 3.25f, 3.25f}, {0, 10, false, -4, 0},  {0, 10, false, 99, 10},
      {5, 25, true, 7.4f, 7},       {5, 25, true, 7.5f, 8}, {5, 25, true, 30, 25},
      {0.5f, 2.5f, true, 0.6f, 1},  {0, 10, false, NAN, 0},
  };
  for (const Case& c : cases) {
    World world;
    Slider& s = world.CreateObject("Slider").AddComponent<Slider>();
    s.SetMinValue(c.min);
    s.SetMaxValue(c.max);
    s.SetWholeNumbers(c.whole);
    s.SetValue(c.set);
    EXPECT_FLOAT_EQ(s.Value(), c.expected) << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set;
  }
}

TEST(Slider, RaisesOnlyRealChanges) {
  World world;
  Slider& s = world.CreateObject("Slider").AddComponent<Slider>();
  s.SetMaxValue(100);
  s.SetWholeNumbers(true);
  std::vector<float> seen;
  s.onValueChanged.Subscribe(Event<float>::Handler::Of(&s, [&](float v) { seen.push_back(v); }));
  s.SetValue(40.2f);
  s.SetValue(39.9f);  // rounds to the same 40
  s.SetNormalizedValue(0.5f);
  // Stores 70 silently, so the next event comes from the new maximum pulling 70 down to 60. That
  // is the top of the range, hence a normalized value of 1.
  s.SetValueWithoutNotify(70);
  s.SetMaxValue(60);  // shrinking the range moves the value
  EXPECT_EQ(seen, (std::vector<float>{40, 50, 60}));
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 1);
}

TEST(TextInput, TypingRespectsFocusLimitAndContentType) {
  struct Case {
    TextContentType type;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  // A limit of 0 means no limit. Unsuitable characters are dropped one by one: "-2x5" leaves
  // "-25", then the minus of "-1" is refused because it is not at the start, giving "-251". A
  // decimal keeps only its first point.
  const Case cases[] = {
      {TextContentType::Standard, 0, {"Room ", "one"}, "Room one"},
      {TextContentType::Standard, 5, {"Pyr", "okVodrin"}, "Pyrok"},
      {TextContentType::Standard, 3, {"ñüé!"}, "ñüé"},  // the limit counts characters, not bytes
      {TextContentType::Standard, 0, {"a\nb\tc"}, "abc"},
      {TextContentType::IntegerNumber, 0, {"-2x5", "-1"}, "-251"},
      {TextContentType::DecimalNumber, 0, {"1.2.3"}, "1.23"},
  };
  for (const Case& c : cases) {
    World world;
    TextInput& in = world.CreateObject("Input").AddComponent<TextInput>();
    in.contentType = c.type;
    in.characterLimit = c.limit;
    in.Type("ignored while not focused");
    in.Focus();
    for (const std::string& t : c.typed) in.Type(t);
    EXPECT_EQ(in.GetText(), c.expected);
  }
}

TEST(TextInput, SubmitEndsEditingOnce) {
  World world;
  TextInput& in = world.CreateObject("Input").AddComponent<TextInput>();
  in.characterLimit = 4;
  std::vector<std::string> changed, ended;
  in.onValueChanged.Subscribe(
      Event<std::string>::Handler::Of(&in, [&](std::string s) { changed.push_back(s); }));
  in.onEndEdit.Subscribe(Event<std::string>::Handler::Of(&in, [&](std::string s) { ended.push_back(s); }));
  // SetText works without focus, unlike Type, and raises onValueChanged with the text already cut.
  in.SetText("toolong");
  EXPECT_EQ(in.GetText(), "tool") << "set text is cut to the limit too";
  in.Focus();
  in.Backspace();
  in.Type("k");
  in.Submit();
  in.Submit();  // no longer focused
  EXPECT_FALSE(in.IsFocused());
  EXPECT_EQ(changed, (std::vector<std::string>{"tool", "too", "took"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"took"}));
}

TEST(Selectable, PanelGroupsDecideInteraction) {
  World world;
  WorldObject& panel = world.CreateObject("Panel");
  PanelGroup& group = panel.AddComponent<PanelGroup>();
  WorldObject& inner = world.CreateObject("Inner", &panel);
  PanelGroup& innerGroup = inner.AddComponent<PanelGroup>();
  Button& button = world.CreateObject("Button", &inner).AddComponent<Button>();
  int clicks = 0;
  button.onClick.Subscribe(Event<>::Handler::Of(&button, [&] { ++clicks; }));

  button.Click();
  group.interactable = false;
  button.Click();
  EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
  EXPECT_EQ(button.TintColor(), button.colors.disabledColor);
  // The inner group now shuts out the disabled panel, so this click counts: the first and third
  // clicks make 2.
  innerGroup.ignoreParentGroups = true;
  button.Click();
  EXPECT_EQ(clicks, 2);

  group.SetAlpha(0.5f);
  // Parent groups must count again here, or the panel's 0.5 would be left out and the result would
  // be 1.
  innerGroup.ignoreParentGroups = false;
  innerGroup.SetAlpha(1.7f);
  EXPECT_FLOAT_EQ(EffectiveAlpha(button.Owner()), 0.5f)
      << "alpha is clamped to 1 and multiplied down the tree";
}

}  // namespace
}  // namespace engine
