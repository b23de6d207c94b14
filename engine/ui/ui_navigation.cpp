/*
 * Decides where the interface focus goes and what a press does, polling the input system on each
 * update. Every decision starts from a list of reachable controls built afresh from the current
 * layout, so a control that was hidden, disabled or covered drops out by itself. The focused
 * control and whether it shows live in UiSystem; the stick latch is the only input state kept
 * between updates. A press that finds no reachable control focused just places the focus and acts
 * on nothing.
 */
#include "engine/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// A stick pushed this far counts as one step; it must come back near the centre before the next.
constexpr float kStickStep = 0.5f;
// A control at least this much inside the screen and its scroll view counts as shown.
constexpr float kShownShare = 0.5f;

// The first enabled match wins, in the order button, toggle, slider; an object with none of them
// yields null and is passed over by navigation.
Selectable* NavigableOf(const WorldObject& o) {
  if (Button* b = o.GetComponent<Button>(); b && b->Enabled()) return b;
  if (Toggle* t = o.GetComponent<Toggle>(); t && t->Enabled()) return t;
  if (Slider* s = o.GetComponent<Slider>(); s && s->Enabled()) return s;
  return nullptr;
}

// An object counts as inside itself.
bool IsInside(const WorldObject* o, const WorldObject& ancestor) {
  for (; o; o = o->transform().Parent())
    if (o == &ancestor) return true;
  return false;
}

// Off the row or column the focus moves along: behind every control on it.
constexpr float kOffLine = 1e6f;

// Strict on both sides, so spans that only touch do not overlap: 0 to 10 and 10 to 20 give false.
bool Overlap(float a, float aLength, float b, float bLength) {
  return a < b + bLength && b < a + aLength;
}

Vec2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Unit step in screen space, where y grows upwards.
Vec2 Direction(NavigationMove move) {
  switch (move) {
    case NavigationMove::Up:
      return {0, 1};
    case NavigationMove::Down:
      return {0, -1};
    case NavigationMove::Left:
      return {-1, 0};
    case NavigationMove::Right:
      return {1, 0};
  }
  return {0, 0};
}

// The rectangle is the part left after clipping, so distances are measured between what the player
// sees.
struct Candidate {
  Selectable* selectable;
  Rect visible;
};

std::vector<Candidate> CollectCandidates(const UiSystem& ui) {
  const std::vector<UiElement> elements = ui.CollectElements();
  const Vec2 screen = ui.ScreenSize();
  const Rect window{0, 0, screen.x, screen.y};
  std::vector<Candidate> out;
  for (const UiElement& e : elements) {
    Selectable* s = NavigableOf(*e.object);
    // Alpha is the product of the nested groups: two at 0.7 give 0.49, which already rules the
    // control out.
    if (!s || !e.interactable || !e.blocksInput || e.alpha < 0.5f || !s->IsInteractable()) continue;
    const Rect visible = e.screen.Intersect(e.clip).Intersect(window);
    const float area = e.screen.width * e.screen.height;
    // The empty test must stay: a control of zero area would pass the share test, as 0 < 0 is
    // false. A 100 by 40 control needs 2000 of its 4000 square pixels visible.
    if (visible.Empty() || visible.width * visible.height < kShownShare * area) continue;
    // Covered by something drawn later that takes the pointer (a dialog over a menu): not reachable.
    const UiElement* top = UiSystem::TopElementAt(Centre(visible), elements);
    // Only the centre of the visible part is tested, and a hit on a child, such as a button's
    // label, counts as the control itself.
    if (top && !IsInside(top->object, *e.object)) continue;
    out.push_back({s, visible});
  }
  return out;
}

}  // namespace

std::vector<Selectable*> UiNavigation::Candidates() const {
  std::vector<Selectable*> out;
  for (const Candidate& c : CollectCandidates(GetWorld().GetSystem<UiSystem>())) out.push_back(c.selectable);
  return out;
}

// With no candidates the selection is cleared and null returned.
Selectable* UiNavigation::EnsureFocus(const std::vector<Selectable*>& candidates) {
  UiSystem& ui = GetWorld().GetSystem<UiSystem>();
  Selectable* focused = ui.Selected();
  for (Selectable* c : candidates)
    if (c == focused) return focused;
  focused = candidates.empty() ? nullptr : candidates.front();
  ui.SetSelected(focused);
  return focused;
}

Selectable* UiNavigation::Move(NavigationMove move) {
  UiSystem& ui = GetWorld().GetSystem<UiSystem>();
  const std::vector<Candidate> candidates = CollectCandidates(ui);
  std::vector<Selectable*> selectables;
  for (const Candidate& c : candidates) selectables.push_back(c.selectable);
  Selectable* from = ui.Selected();
  const bool wasFocused =
      from && std::find(selectables.begin(), selectables.end(), from) != selectables.end();
  if (!wasFocused || !ui.FocusShown()) {
    // The first press shows where the focus is before it moves anything.
    ShowFocus(true);
    return EnsureFocus(selectables);
  }
  if (auto* slider = dynamic_cast<Slider*>(from);
      slider && (move == NavigationMove::Left || move == NavigationMove::Right)) {
    // With a range of 0 to 200 and a step of 0.1, each press moves the value by 20. Up and down
    // skip this branch, so they can leave the slider.
    const float step = sliderStep * (slider->MaxValue() - slider->MinValue());
    slider->SetValue(slider->Value() + (move == NavigationMove::Right ? step : -step));
    return from;
  }
  Rect fromRect{};
  for (const Candidate& c : candidates)
    if (c.selectable == from) fromRect = c.visible;
  const Vec2 origin = Centre(fromRect);
  const Vec2 dir = Direction(move);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates) {
    if (c.selectable == from) continue;
    const Vec2 d = Centre(c.visible) - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    // Drops controls behind or level with the focused one.
    if (along <= 1) continue;
    // Distance off the line of movement, from the cross product with the unit direction.
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    // A control in the same row (or column) wins over a nearer one off to the side, and among the
    // rest straight ahead counts for more than near.
    const bool inLine = dir.x != 0 ? Overlap(fromRect.y, fromRect.height, c.visible.y, c.visible.height)
                                   : Overlap(fromRect.x, fromRect.width, c.visible.x, c.visible.width);
    // Moving right, a control 300 ahead in the same row scores 300; one 50 ahead and 80 aside, out
    // of the row, scores 1000210 and loses.
    const float score = (inLine ? 0 : kOffLine) + along + 2 * across;
    // On equal scores the control drawn earlier stays the choice.
    if (score < bestScore) {
      bestScore = score;
      best = c.selectable;
    }
  }
  // Nothing ahead leaves the focus where it is; it does not wrap round.
  if (best) ui.SetSelected(best);
  return ui.Selected();
}

// Unlike Move, this acts at once on a reachable control whose focus was hidden. A focused slider
// has nothing to press and gives false.
bool UiNavigation::Submit() {
  UiSystem& ui = GetWorld().GetSystem<UiSystem>();
  const std::vector<Selectable*> candidates = Candidates();
  Selectable* focused = ui.Selected();
  if (!focused || std::find(candidates.begin(), candidates.end(), focused) == candidates.end()) {
    ShowFocus(true);
    EnsureFocus(candidates);
    return false;
  }
  ShowFocus(true);
  if (auto* button = dynamic_cast<Button*>(focused)) {
    button->Click();
    return true;
  }
  if (auto* toggle = dynamic_cast<Toggle*>(focused)) {
    toggle->Click();
    return true;
  }
  return false;
}

// Reports one move at most per call, keys and pad before the stick.
std::optional<NavigationMove> UiNavigation::ReadMove() {
  const InputSystem& in = GetWorld().GetSystem<InputSystem>();
  if (in.GetKeyDown(KeyCode::UpArrow) || in.GetGamepadButtonDown(GamepadButton::DPadUp))
    return NavigationMove::Up;
  if (in.GetKeyDown(KeyCode::DownArrow) || in.GetGamepadButtonDown(GamepadButton::DPadDown))
    return NavigationMove::Down;
  if (in.GetKeyDown(KeyCode::LeftArrow) || in.GetGamepadButtonDown(GamepadButton::DPadLeft))
    return NavigationMove::Left;
  if (in.GetKeyDown(KeyCode::RightArrow) || in.GetGamepadButtonDown(GamepadButton::DPadRight))
    return NavigationMove::Right;
  const float x = in.GetGamepadAxis(GamepadAxis::LeftX), y = in.GetGamepadAxis(GamepadAxis::LeftY);
  // Both axes must return to the dead zone, so a held stick steps once, and swinging it from right
  // to up without passing the centre adds no step.
  if (std::abs(x) < kStickDeadZone && std::abs(y) < kStickDeadZone) _stickCentred = true;
  if (!_stickCentred || std::max(std::abs(x), std::abs(y)) < kStickStep) return std::nullopt;
  _stickCentred = false;
  // An exact diagonal counts as vertical.
  if (std::abs(x) > std::abs(y)) return x > 0 ? NavigationMove::Right : NavigationMove::Left;
  return y > 0 ? NavigationMove::Up : NavigationMove::Down;
}

bool UiNavigation::ReadSubmit() const {
  const InputSystem& in = GetWorld().GetSystem<InputSystem>();
  return in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Space) ||
         in.GetGamepadButtonDown(GamepadButton::South);
}

void UiNavigation::ShowFocus(bool shown) {
  GetWorld().GetSystem<UiSystem>().SetFocusShown(shown);
}

void UiNavigation::OnUpdate() {
  UiSystem& ui = GetWorld().GetSystem<UiSystem>();
  const InputSystem& in = GetWorld().GetSystem<InputSystem>();
  // While a text field takes the typing, arrows, Space and Enter belong to it.
  if (ui.WantsTextInput()) return;
  const Vec2 moved = in.MouseDelta();
  // Runs before the keys are read, so a key pressed in the same frame as a mouse movement brings
  // the focus back.
  if (ui.FocusShown() && (moved.x != 0 || moved.y != 0 || in.GetMouseButtonDown(MouseButton::Left)))
    ShowFocus(false);
  if (std::optional<NavigationMove> move = ReadMove()) {
    Move(*move);
  } else if (ReadSubmit()) {
    Submit();
  } else if (ui.FocusShown()) {
    EnsureFocus(Candidates());
  }
}

// ShowFocus goes through the world, so it is skipped when there is no owner.
void UiNavigation::OnDisabled() {
  if (HasOwner()) ShowFocus(false);
}

}  // namespace engine
