#pragma once
// Internal to engine/ui: what the drawers of the selectable widgets (buttons, toggles, sliders, text
// inputs) share. A selectable always takes the pointer, and forgets it while its element is hidden.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_widget_drawer.h"

namespace engine {

template <class Widget>
class SelectableDrawer : public UiDrawerOf<Widget> {
 protected:
  bool WidgetTakesPointer(const Widget&) const override { return true; }
  void HideWidget(Widget& widget) override { widget.SetPointerState(false, false); }
};

/// What the pointer did to a selectable this frame. Both stay false while it cannot be operated (not
/// interactable itself, or inside a panel group that is not).
struct PointerPress {
  bool clicked = false;  ///< pressed and let go over it
  bool held = false;     ///< pressed over it and still down
};

/// Lays an invisible button over the element, records on `selectable` whether the pointer hovers and
/// holds it (which picks its tint), and claims the element's pointer.
PointerPress PressArea(Selectable& selectable, UiDrawContext& context);

/// Interactable, and inside panel groups that all are.
bool CanOperate(const Selectable& selectable, const UiDrawContext& context);

}  // namespace engine
