#pragma once
// An on/off switch, optionally one of a toggle group. onValueChanged(isOn) is raised whenever the value
// really changes, whether by the pointer, Click() or SetIsOn().

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  /// Shown while on, hidden while off (a check mark). Without one the UI system draws a check box.
  Handle<UiGraphic> graphic;
  /// Sets `graphic` and shows or hides it at once.
  void SetGraphic(UiGraphic* g) {
    graphic = g;
    ShowGraphic();
  }

  bool IsOn() const { return _isOn; }
  /// Sets the value, following the group's rules, and raises onValueChanged when it changed.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// What a click does: switches the value when interactable (a group may refuse switching off).
  void Click();

  ToggleGroup* Group() const;
  /// Joins `group` (nullptr leaves the current one). Joining while on switches the group's others off.
  void SetGroup(ToggleGroup* group);

 protected:
  void OnDestroyed() override;

 private:
  friend void RegisterUiComponents();
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Handle<ToggleGroup> _group;
};

}  // namespace engine
