#pragma once
// An on-screen button of the play screen (left, right or jump): raises the matching input event when
// pressed and when let go. It listens to the touch button on its own object, so two fingers on two
// buttons raise both.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/touch_button.h"

enum class ButtonInputType : int { LeftButton = 0, RightButton = 1, JumpButton = 2 };

class Meko_ButtonEvents : public engine::Behaviour {
 public:
  ButtonInputType myButtonType = ButtonInputType::LeftButton;

  /// Bound to the button's press: raises the pressed event of myButtonType.
  void ThisButtonInputActive();
  /// Bound to the button's release: raises the stopped event of myButtonType.
  void ThisButtonInputStop();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Handle<engine::TouchButton> _button;
};
