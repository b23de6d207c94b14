#pragma once
// Placed in the first scene: keeps the display awake for as long as the application runs.

#include "engine/core/component.h"

class StartupScript : public engine::Component {
 protected:
  void OnCreated() override;
};
