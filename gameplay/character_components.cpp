/*
 * Enters the character-side components in the global component registry, each under a text name
 * and some with members exposed by name. It keeps no state of its own: one call fills two global
 * tables, the layer table first and then the registry. Names and member pointers are paired by
 * hand, so the compiler catches a renamed member but not a string that no longer matches it.
 */
#include "engine/core/component_registry.h"
#include "engine/core/layers.h"
#include "gameplay/character_feet_controller.h"
#include "gameplay/character_parameters.h"
#include "gameplay/character_report.h"
#include "gameplay/control_marker.h"
#include "gameplay/gameplay_components.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/meko_character_type.h"
#include "gameplay/peer_controller_multiplayer.h"
#include "gameplay/peer_movement_controller.h"
#include "gameplay/player2d_example.h"
#include "gameplay/player_movement_controller.h"
#include "gameplay/switch_cue.h"

void RegisterCharacterComponents() {
  // The characters' layer has its index before any template or mask asks for it by name.
  engine::LayerTable::Global().Ensure("Player");
  // Bound by reference, so that the chains below add to the shared registry itself.
  auto& r = engine::ComponentRegistry::Global();
  using PMC = PlayerMovementController;
  r.Register<PMC>("PlayerMovementController")
      .Field("isMultiplayerPeer", &PMC::isMultiplayerPeer)
      .Field("runSpeed", &PMC::runSpeed)
      .Field("slopeRunSpeed", &PMC::slopeRunSpeed)
      .Field("jumpSpeed", &PMC::jumpSpeed)
      .Field("maxRunSpeed", &PMC::maxRunSpeed)
      .Field("maxJumpSpeed", &PMC::maxJumpSpeed)
      .Field("groundLayers", &PMC::groundLayers)
      .Field("maxJumpHeight", &PMC::maxJumpHeight)
      .Field("jumpForceSpeed", &PMC::jumpForceSpeed);
  // Only the mask is exposed: OnStart looks up both controller handles among the parents and would
  // overwrite values set earlier.
  r.Register<CharacterFeetController>("CharacterFeetController")
      .Field("groundCollLayers", &CharacterFeetController::groundCollLayers);
  r.Register<Meko_characterType>("Meko_characterType")
      .Field("thisCharacterType", &Meko_characterType::thisCharacterType);
  r.Register<Player2DExample>("Player2DExample").Field("blockingLayer", &Player2DExample::blockingLayer);
  // The registered name leaves out the kit namespace.
  r.Register<kit::PlatformerCharacter>("PlatformerCharacter");
  r.Register<CharacterReport>("CharacterReport").Field("solidLayers", &CharacterReport::solidLayers);
  r.Register<CharacterParameters>("CharacterParameters")
      .Field("Gravity", &CharacterParameters::Gravity)
      .Field("gravityMultiplier", &CharacterParameters::gravityMultiplier)
      .Field("fallGravityFactor", &CharacterParameters::fallGravityFactor);
  r.Register<PeerMovementController>("PeerMovementController");
  // No fields: its timings and sizes are compile-time constants, and OnStart sets its two private
  // members.
  r.Register<ControlMarker>("ControlMarker");
  r.Register<SwitchCue>("SwitchCue");
  r.Register<PeerControllerMultiplayer>("PeerControllerMultiplayer")
      .Field("_timePerUpdate", &PeerControllerMultiplayer::_timePerUpdate)
      .Field("slowingFactor", &PeerControllerMultiplayer::slowingFactor);
}
