/*
 * Derives a selectable's look from its own flag, the panel groups, the pointer flags and the
 * interface's focus. CurrentState ranks these and TintColor maps the result to a colour, computed
 * anew on each call. Select stores the element in the UiSystem, where Focused looks it up.
 */
#include "engine/ui/selectable.h"

#include "engine/core/world.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
  // HasOwner is tested before Owner() is used for the group walk.
  return interactable && HasOwner() && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

SelectionState Selectable::CurrentState() const {
  // Tested first, so pointer flags still set cannot show on a disabled element.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (_hovered || Focused()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::TintColor() const {
  switch (CurrentState()) {
    case SelectionState::Normal:
      return colors.normalColor;
    case SelectionState::Highlighted:
      return colors.highlightedColor;
    case SelectionState::Pressed:
      return colors.pressedColor;
    case SelectionState::Disabled:
      return colors.disabledColor;
  }
  return colors.normalColor;
}

bool Selectable::Focused() const {
  if (!HasOwner()) return false;
  const UiSystem* ui = GetWorld().FindSystem<UiSystem>();
  return ui && ui->FocusShown() && ui->Selected() == this;
}

void Selectable::Select() {
  if (HasOwner()) GetWorld().GetSystem<UiSystem>().SetSelected(this);
}

}  // namespace engine
