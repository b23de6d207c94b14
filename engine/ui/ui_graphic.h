#pragma once
// Base of the interface elements that draw something (images, texts): a colour and whether the
// pointer can hit the element.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UiGraphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  /// Hit by the pointer (blocks clicks to the game and to elements below it).
  bool raycastTarget = true;

 protected:
  UiGraphic() = default;
};

}  // namespace engine
