/*
 * Keeps the list of joined toggles and switches the others off when one goes on. Toggle::Set calls
 * in here, so the group writes the others' values directly instead of calling back through Set.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : _toggles)
    if (t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool allowed = allowSwitchOff;
  // Without this, Set would turn the last toggle straight back on.
  allowSwitchOff = true;
  std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) {
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, because a listener raised below may make toggles join or leave.
  std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) {
    if (t == &toggle || !t->IsOn()) continue;
    // Switched off directly: going through SetIsOn would ask this group again.
    t->_isOn = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Raise(false);
  }
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    // Goes through SetIsOn, so listeners hear of this forced choice.
    if (!allowSwitchOff && !_toggles.empty()) _toggles.front()->SetIsOn(true);
    return;
  }
  // With several on, the one that joined first stays on.
  NotifyToggleOn(*on.front());
}

void ToggleGroup::OnDestroyed() {
  std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) t->_group.Reset();
  _toggles.clear();
}

}  // namespace engine
