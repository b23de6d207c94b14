#pragma once
// A push button: raises onClick when clicked (by the pointer through the UI system, or by Click()).

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  /// Handlers run in subscription order. Not cloned with the button (templates carry no bindings).
  Event<> onClick;

  /// Raises onClick when the button is interactable; otherwise does nothing.
  void Click();
};

}  // namespace engine
