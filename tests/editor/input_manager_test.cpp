/*
 * Feeds key and button events into a world and checks which status each subscribed recorder hears,
 * frame by frame. Queued input takes effect in the next frame, where the manager raises events
 * from the set belonging to its world. Recorders subscribe to that set directly, so the tests see
 * exactly what a listener would, including the order within one frame.
 */
#include "editor/input_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/editor/editor_test_world.h"

using engine::InputEvent;
using engine::KeyCode;
using engine::MouseButton;
using Status = Tesk::InputManager::ButtonStatus;
using Statuses = std::vector<Status>;

namespace {

struct Recorder {
  Statuses heard;
  void On(Status s) { heard.push_back(s); }
  // Empties the list as it returns it, so each check covers just the statuses heard since the
  // previous one.
  Statuses Take() { return std::exchange(heard, {}); }
};

class InputManagerTest : public EditorWorld {
 protected:
  Tesk::InputManager::EventSet& events() { return Tesk::InputManager::Events(world); }
};

TEST_F(InputManagerTest, APressIsDownAndHoldThenHoldThenUpAlone) {
  struct Case {
    const char* name;
    InputEvent press, release;
    // A pointer to member lets each row name its event, while the set itself is looked up from the
    // world when the row runs.
    Tesk::InputManager::ButtonEvent Tesk::InputManager::EventSet::*event;
  };
  const Case cases[] = {
      {"left button", InputEvent::MouseDown(MouseButton::Left), InputEvent::MouseUp(MouseButton::Left),
       &Tesk::InputManager::EventSet::selectObjectEvent},
      {"right button", InputEvent::MouseDown(MouseButton::Right), InputEvent::MouseUp(MouseButton::Right),
       &Tesk::InputManager::EventSet::rotateCameraEvent},
      {"middle button", InputEvent::MouseDown(MouseButton::Middle), InputEvent::MouseUp(MouseButton::Middle),
       &Tesk::InputManager::EventSet::panCameraEvent},
      {"F key", InputEvent::KeyDown(KeyCode::F), InputEvent::KeyUp(KeyCode::F),
       &Tesk::InputManager::EventSet::focusOnObjectEvent},
      {"Escape", InputEvent::KeyDown(KeyCode::Escape), InputEvent::KeyUp(KeyCode::Escape),
       &Tesk::InputManager::EventSet::settingsMenuToggleEvent},
      {"left arrow", InputEvent::KeyDown(KeyCode::LeftArrow), InputEvent::KeyUp(KeyCode::LeftArrow),
       &Tesk::InputManager::EventSet::rotateLeftEvent},
  };
  for (const Case& c : cases) {
    // A fresh recorder per row, unsubscribed at the end of the loop body because the event must
    // not keep a pointer to it once it goes out of scope.
    Recorder r;
    (events().*c.event).Subscribe(&r, &Recorder::On);
    Queue(c.press);
    Frame();
    EXPECT_EQ(r.Take(), (Statuses{Status::Down, Status::Hold})) << c.name << ": press frame";
    Frame();
    EXPECT_EQ(r.Take(), (Statuses{Status::Hold})) << c.name << ": held";
    Frame();
    EXPECT_EQ(r.Take(), (Statuses{Status::Hold})) << c.name << ": still held";
    Queue(c.release);
    Frame();
    EXPECT_EQ(r.Take(), (Statuses{Status::Up})) << c.name << ": release frame";
    Frame();
    EXPECT_TRUE(r.Take().empty()) << c.name << ": after";
    (events().*c.event).Unsubscribe(&r, &Recorder::On);
  }
}

TEST_F(InputManagerTest, ABindingLeftAtNoneNeverRaisesAndAConfiguredOneDoes) {
  Recorder view;
  events().viewModeEvent.Subscribe(&view, &Recorder::On);
  // The fixture's view mode key is left as it is, so these presses show that no ordinary key
  // stands in for it.
  for (KeyCode k : {KeyCode::A, KeyCode::V, KeyCode::Space, KeyCode::Alpha1}) {
    PressKey(k);
    Frame();
    ReleaseKey(k);
    Frame();
  }
  EXPECT_TRUE(view.Take().empty());

  input->viewMode = KeyCode::V;
  TapKey(KeyCode::V);
  EXPECT_EQ(view.Take(), (Statuses{Status::Down, Status::Hold, Status::Up}));
}

TEST_F(InputManagerTest, AModeLetterWithCtrlIsACommandNotAMode) {
  Recorder view;
  events().viewModeEvent.Subscribe(&view, &Recorder::On);
  input->viewMode = KeyCode::V;
  PressKey(KeyCode::RightControl);
  Frame();
  TapKey(KeyCode::V);
  ReleaseKey(KeyCode::RightControl);
  Frame();
  EXPECT_TRUE(view.Take().empty()) << "Ctrl+V pastes and leaves the mode alone";
  // The same key without Ctrl, to show that the silence above came from the modifier and not from
  // a missing binding.
  TapKey(KeyCode::V);
  EXPECT_EQ(view.Take(), (Statuses{Status::Down, Status::Hold, Status::Up}));
}

TEST_F(InputManagerTest, ASecondManagerRaisesEveryEventTwice) {
  Recorder r;
  events().selectObjectEvent.Subscribe(&r, &Recorder::On);
  // Both managers raise into the one event set of this world. Each finishes its Down and Hold
  // before the other begins, hence the order expected below.
  world.CreateObject("Another InputManager").AddComponent<Tesk::InputManager>();
  PressMouse();
  Frame();
  EXPECT_EQ(r.Take(), (Statuses{Status::Down, Status::Hold, Status::Down, Status::Hold}));
}

TEST_F(InputManagerTest, AnotherWorldDoesNotHearThisWorldsButtons) {
  engine::World other;
  other.CreateObject("InputManager").AddComponent<Tesk::InputManager>();
  Recorder here, there;
  events().selectObjectEvent.Subscribe(&here, &Recorder::On);
  Tesk::InputManager::Events(other).selectObjectEvent.Subscribe(&there, &Recorder::On);
  PressMouse();
  Frame();
  // The other world runs a frame with its own manager, so its recorder had the chance to hear
  // something.
  other.RunFrame(kFrame);
  EXPECT_EQ(here.Take(), (Statuses{Status::Down, Status::Hold}));
  EXPECT_TRUE(there.Take().empty());
}

}  // namespace
