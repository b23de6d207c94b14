#pragma once
// Base of the interface elements the player operates (buttons, toggles, sliders, text inputs): the
// interactable flag, the colour set and the look the pointer puts it in. The look tints the UiImage
// on the same object (its target graphic).

#include "engine/core/component.h"
#include "engine/ui/color_block.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component {
 public:
  bool interactable = true;
  ColorBlock colors;

  /// Interactable, active and enabled, and allowed by every panel group above it.
  bool IsInteractable() const;
  /// The look of this frame (Disabled whenever it is not interactable).
  SelectionState CurrentState() const;
  /// The colour of the current look.
  Color TintColor() const;
  /// Makes this the interface's selected element (the one keyboard focus starts from).
  void Select();
  /// Selected while the interface shows its focus (the player moves through it by keys or gamepad).
  bool Focused() const;

  /// Set by the UI system from the pointer each frame.
  void SetPointerState(bool hovered, bool pressed) {
    _hovered = hovered;
    _pressed = pressed;
  }

 protected:
  Selectable() = default;

 private:
  bool _hovered = false;
  bool _pressed = false;
};

}  // namespace engine
