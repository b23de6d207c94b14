#pragma once
// Moving through the interface without a pointer: the arrow keys or a gamepad's pad or stick move the
// focus to the nearest control in that direction, Enter or the gamepad's south button presses it (a
// toggle flips), and left and right change a focused slider. Only controls the player could click
// take the focus: interactable, shown, and on top where they stand (a dialog over a menu keeps the
// focus inside the dialog).
//
// The focus shows (a ring around the control, drawn by the UI system) from the first key or button
// that moves or presses, and hides again when the mouse moves; while it shows, a screen that comes up
// gets its first control focused at once, so the keys go on working from one screen to the next.
// Going back (Escape, the east button) is the screens' own business: what "back" means depends on
// the screen.

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Selectable;
struct UiElement;

enum class NavigationMove { Up, Down, Left, Right };

class UiNavigation : public Behaviour {
 public:
  /// How far a focused slider moves per press, as a share of its range.
  float sliderStep = 0.1f;

  /// Moves the focus as the keys would (tests and the frame step use it); returns the new focus.
  Selectable* Move(NavigationMove move);
  /// Presses the focused control; false when nothing has the focus.
  bool Submit();
  /// The controls that can take the focus now, in drawing order.
  std::vector<Selectable*> Candidates() const;

 protected:
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  std::optional<NavigationMove> ReadMove();
  bool ReadSubmit() const;
  void ShowFocus(bool shown);
  /// Keeps the focus on a candidate while it shows: the first one when the focused control went away.
  Selectable* EnsureFocus(const std::vector<Selectable*>& candidates);

  bool _stickCentred = true;
};

}  // namespace engine
