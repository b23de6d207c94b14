#pragma once
// Makes its toggles mutually exclusive: switching one on switches the others off. Without
// allowSwitchOff one toggle always stays on: switching the last one off is refused, and when the group
// starts with none on, its first toggle is switched on.

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  /// The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  /// Switches every toggle off (even without allowSwitchOff), raising their events when `notify`.
  void SetAllTogglesOff(bool notify = true);
  /// The toggles in the order they joined.
  const std::vector<Toggle*>& Toggles() const { return _toggles; }

  /// Called by Toggle when one joins, leaves or switches on.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  /// Enforces the rules: at most one on, and one on unless allowSwitchOff.
  void EnsureValidState();

 protected:
  void OnStart() override { EnsureValidState(); }
  void OnDestroyed() override;

 private:
  std::vector<Toggle*> _toggles;
};

}  // namespace engine
