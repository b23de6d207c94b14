#pragma once
// Leaves the application with the back key (Escape on a keyboard; the phone's back button arrives as
// Escape too): asks the program to quit, and the window loop ends the run after the frame.

#include "engine/core/behaviour.h"

class QuitOnEscapeOrBack : public engine::Behaviour {
 protected:
  void OnUpdate() override;
};
