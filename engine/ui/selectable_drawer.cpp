/*
 * Turns ImGui's invisible button into hover, hold and click results for a selectable.
 */
#include "engine/ui/selectable_drawer.h"

#include "engine/ui/ui_system.h"

namespace engine {

bool CanOperate(const Selectable& selectable, const UiDrawContext& context) {
  return selectable.IsInteractable() && context.element.interactable;
}

PointerPress PressArea(Selectable& selectable, UiDrawContext& context) {
  ImGui::SetCursorScreenPos(context.min);
  bool clicked = ImGui::InvisibleButton("hit", context.size);
  bool held = ImGui::IsItemActive();
  // These calls refer to the last submitted item, so they must follow InvisibleButton directly.
  // The raw state is stored even when the element is inoperable; CurrentState then gives Disabled
  // precedence.
  selectable.SetPointerState(ImGui::IsItemHovered(), held);
  context.pointerClaimed = true;
  bool operable = CanOperate(selectable, context);
  return {clicked && operable, held && operable};
}

}  // namespace engine
