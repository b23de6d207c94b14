/*
 * Runs each concern's registration; a new concern needs its call here.
 */
#include "gameplay/gameplay_components.h"

void RegisterGameplayComponents() {
  RegisterSpriteHelperComponents();
  RegisterStateComponents();
  RegisterCharacterComponents();
  RegisterSwitchComponents();
  RegisterElementComponents();
}
