#pragma once
// Internal to engine/ui: how one kind of widget (one component type) is operated and drawn through Dear
// ImGui. The backend keeps one drawer per widget type. For each element of a frame it finds the drawers of
// the enabled widgets on the element's object and runs every HandlePointer first, then every Draw, both in
// the order the drawers were registered: that order is the drawing order, back to front.

#include <imgui.h>

#include <typeindex>
#include <typeinfo>

#include "engine/core/math.h"

namespace engine {

class Component;
class UiImGuiBackend;
struct UiElement;

/// One element's drawing state for this frame, shared by the drawers of its widgets.
struct UiDrawContext {
  const UiElement& element;
  UiImGuiBackend& backend;        ///< fonts and textures
  ImDrawList& drawList;           ///< the element's window, clipped to its visible part
  ImVec2 min, max;                ///< the element's rectangle in ImGui's pixels (top-left origin)
  ImVec2 visibleMin, visibleMax;  ///< the part of it inside its clip rectangle
  ImVec2 size;                    ///< of the rectangle, at least one pixel each way
  bool takesPointer = false;      ///< the element's window receives the pointer
  bool pointerClaimed = false;    ///< a widget turned the pointer into presses: no scroll drag
  bool& wheelUsed;                ///< a scroll view took this frame's wheel: one view scrolls per notch

  /// `c` at the element's opacity, packed as ImGui draws it.
  ImU32 ToImColor(Color c) const;
};

/// Component-wise product: a tint applied to a colour.
inline Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class UiWidgetDrawer {
 public:
  virtual ~UiWidgetDrawer() = default;

  /// The exact component type drawn (subclasses of it need drawers of their own).
  virtual std::type_index WidgetType() const = 0;
  /// The pointer can hit the widget: its element then takes the pointer from the game and from what lies
  /// below, when its panels block input.
  virtual bool TakesPointer(const Component& widget) const = 0;
  /// Turns this frame's pointer into the widget's events. Runs for every widget of the element before any
  /// is drawn, so what a handler changes on the element shows in the same frame.
  virtual void HandlePointer(Component& widget, UiDrawContext& context) = 0;
  virtual void Draw(Component& widget, UiDrawContext& context) = 0;
  /// The element lies wholly outside its clip rectangle this frame: it is not drawn and the pointer cannot
  /// reach it.
  virtual void Hide(Component& widget) = 0;
};

/// Base of the drawers: casts to the widget type, which the backend guarantees, and does nothing by
/// default.
template <class Widget>
class UiDrawerOf : public UiWidgetDrawer {
 public:
  std::type_index WidgetType() const final { return typeid(Widget); }
  bool TakesPointer(const Component& w) const final {
    return WidgetTakesPointer(static_cast<const Widget&>(w));
  }
  void HandlePointer(Component& w, UiDrawContext& c) final {
    HandleWidgetPointer(static_cast<Widget&>(w), c);
  }
  void Draw(Component& w, UiDrawContext& c) final { DrawWidget(static_cast<Widget&>(w), c); }
  void Hide(Component& w) final { HideWidget(static_cast<Widget&>(w)); }

 protected:
  virtual bool WidgetTakesPointer(const Widget&) const { return false; }
  virtual void HandleWidgetPointer(Widget&, UiDrawContext&) {}
  virtual void DrawWidget(Widget&, UiDrawContext&) {}
  virtual void HideWidget(Widget&) {}
};

}  // namespace engine
