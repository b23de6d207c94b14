/*
 * Keeps a toggle's value in step with its group and check mark. SetIsOn, its silent twin and Click
 * all lead to Set, where an active group can turn a requested off back into on; the graphic and
 * the event follow the final value.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
  return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Rejoining the same group moves the toggle to the end of its order.
  if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
  _group = group;
  if (!group) return;
  group->RegisterToggle(*this);
  if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool on, bool notify) {
  bool before = _isOn;
  // Stored before the group is asked, so AnyTogglesOn does not count the old value.
  _isOn = on;
  ToggleGroup* group = _group.Get();
  if (group && group->IsActiveAndEnabled()) {
    // Switching the last toggle of a group off is refused unless the group allows it.
    if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      _isOn = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify && _isOn != before) onValueChanged.Raise(_isOn);
}

void Toggle::ShowGraphic() {
  if (UiGraphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnDestroyed() {
  if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(*this);
}

}  // namespace engine
