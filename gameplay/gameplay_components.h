#pragma once
// Registers every gameplay component that templates and scenes name. Idempotent.

void RegisterGameplayComponents();

// One per concern, each in the file of the same name; RegisterGameplayComponents calls them all.
void RegisterSpriteHelperComponents();
void RegisterStateComponents();      // GameManager, input events, level manager, pause, camera, kit
void RegisterCharacterComponents();  // movement controller, feet sensor, character marker, peer side
void RegisterSwitchComponents();     // levers, pushers, sliders, triggerable blocks, exit gates
void RegisterElementComponents();    // diamonds, fluids, wind, light rays, movable/rotatable/physics blocks
