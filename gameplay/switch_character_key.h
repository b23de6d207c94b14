#pragma once
// The desktop player's way to switch characters: the Tab key does what the pause screen's switch control
// does. Like that control it acts only in single-player mode, where one person plays both characters.

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

class SwitchCharacterKey : public engine::Behaviour {
 public:
  static constexpr engine::KeyCode kKey = engine::KeyCode::Tab;

 protected:
  void OnUpdate() override;
};
