/*
 * Supplies the fixture the switch tests derive from. Its constructor wires a MultiplayerHandler to
 * a RecordingPeerLink, so what a switch announces ends up in link.sent in the order it was sent.
 * The builders create objects and components in the world and return references to them; tests may
 * still set fields before the first frame. Time passes just where a test runs frames, through
 * RunUntil or the frame calls of the base class.
 */
#pragma once
// A headless level with a GameManager and a connected orchestrator whose announcements are recorded,
// and builders for the switches, blocks and bodies the switch tests arrange.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character_type.h"
#include "gameplay/game_manager.h"
#include "gameplay/gate_controller.h"
#include "gameplay/lever_active.h"
#include "gameplay/lever_controller.h"
#include "gameplay/lever_passive.h"
#include "gameplay/link_key.h"
#include "gameplay/meko_character_type.h"
#include "gameplay/player_movement_controller.h"
#include "gameplay/pushover_controller.h"
#include "gameplay/triggerable_block_controller.h"
#include "session/multiplayer_handler.h"
#include "session/peer_link.h"
#include "tests/support/content_world.h"

struct Announcement {
  PeerAction action;
  std::string name;
  // Compares both fields, which lets a test compare link.sent as a whole with an ordered list.
  bool operator==(const Announcement&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Announcement; without it a failed comparison would print raw bytes.
inline void PrintTo(const Announcement& a, std::ostream* os) {
  *os << static_cast<int>(a.action) << ":" << a.name;
}

class RecordingPeerLink : public PeerLink {
 public:
  // Messages other than actions are dropped, so tests cannot observe them here.
  void SendLevelMessage(LevelMessageCode, std::uint8_t) override {}
  void SendAction(PeerAction action, const std::string& objectName) override {
    sent.push_back({action, objectName});
  }
  void SendObjectMoved(const MovingObjectMessage&, bool) override {}
  void SendObjectRotated(const RotatingObjectMessage&, bool) override {}

  // Nothing here clears the list, so an expectation covers the whole test up to that point.
  std::vector<Announcement> sent;
};

class SwitchWorld : public ContentWorld {
 protected:
  SwitchWorld() {
    manager = &world.CreateObject("GameManager").AddComponent<GameManager>();
    world.CreateObject("LevelStart0");
    world.CreateObject("LevelStart1");
    handler = &world.CreateObject("MultiplayerHandler").AddComponent<MultiplayerHandler>();
    handler->isConnected = true;
    handler->SetPeerLink(&link);
  }

  static engine::BoxCollider2D& Box(engine::WorldObject& o, engine::Vec2 size, bool trigger) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
  }

  // A clip gets just a name and a length of 0.5 s, enough to check which one plays and when it
  // ends.
  static engine::ClipPlayer& Clips(engine::WorldObject& o, std::vector<std::string> names) {
    auto& player = o.AddComponent<engine::ClipPlayer>();
    for (std::string& name : names) {
      engine::AnimationClip clip;
      clip.name = std::move(name);
      clip.length = 0.5f;
      player.clips.push_back(std::move(clip));
    }
    return player;
  }

  engine::WorldObject& At(std::string name, engine::Vec2 at, engine::WorldObject* parent = nullptr) {
    engine::WorldObject& o = world.CreateObject(std::move(name), parent);
    // The position is set after parenting and in world space, so a child is given world
    // coordinates, not an offset from its parent.
    o.transform().SetPosition({at.x, at.y, 0});
    return o;
  }

  /// A floating body of 0.8 × 0.8 units, without gravity, moved by teleporting it.
  engine::WorldObject& Body(std::string name, engine::Vec2 at) {
    engine::WorldObject& o = At(std::move(name), at);
    o.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    Box(o, {0.8f, 0.8f}, false);
    return o;
  }

  /// The local character (its movement controller has no input, so it stays where it is put).
  engine::WorldObject& LocalCharacter(engine::Vec2 at, bool peerReplica = false) {
    engine::WorldObject& o = Body("Pyrok", at);
    o.AddComponent<PlayerMovementController>().isMultiplayerPeer = peerReplica;
    return o;
  }

  engine::WorldObject& Character(CharacterType type, engine::Vec2 at) {
    engine::WorldObject& o = Body(type == CharacterType::Pyrok ? "Pyrok" : "Vodrin", at);
    o.AddComponent<Meko_characterType>().thisCharacterType = type;
    return o;
  }

  static void Teleport(engine::WorldObject& o, engine::Vec2 to) {
    o.transform().SetPosition({to.x, to.y, 0});
  }

  /// A block named `name` with a sprite child, and its open-position marker.
  TriggerableBlockController& Block(std::string name, engine::Vec2 at, engine::Vec2 markerAt) {
    // name is copied, not moved, because the marker's name is derived from it below.
    engine::WorldObject& block = At(name, at);
    At("Sprite", at, &block).AddComponent<engine::SpriteRenderer>();
    auto& controller = block.AddComponent<TriggerableBlockController>();
    // The prefix is Door_ whatever the block is called: Platform_Blue gets the marker
    // Door_Blue_Active.
    At("Door_" + std::string(LinkKeyOf(name)) + "_Active", markerAt);
    return controller;
  }

  /// A lever whose two zones (1 × 1 units) are centred on it.
  LeverController& Lever(std::string name, engine::Vec2 at) {
    engine::WorldObject& root = At(std::move(name), at);
    auto& lever = root.AddComponent<LeverController>();
    Clips(root, {"Lever_PassiveToActive", "Lever_ActiveToPassive"});
    // Both zones cover the same square, so a body there can meet either without moving.
    engine::WorldObject& activator = At("Activator", at, &root);
    Box(activator, {1, 1}, true);
    activator.AddComponent<LeverActive>();
    engine::WorldObject& deactivator = At("Deactivator", at, &root);
    Box(deactivator, {1, 1}, true);
    deactivator.AddComponent<LeverPassive>();
    return lever;
  }

  /// A plate whose trigger area (1 × 0.5 units) lies on a floor.
  PushoverController& Pusher(std::string name, engine::Vec2 at) {
    // The floor's top is at at.y - 0.25, level with the bottom of the plate's trigger, so a body
    // resting on the floor reaches into the trigger.
    engine::WorldObject& floor = At("Floor", {at.x, at.y - 0.5f});
    Box(floor, {6, 0.5f}, false);
    engine::WorldObject& plate = At(std::move(name), {at.x, at.y});
    Box(plate, {1, 0.5f}, true);
    Clips(plate, {"Pushed", "UnPushed"});
    return plate.AddComponent<PushoverController>();
  }

  GateController& Gate(std::string name, CharacterType type, engine::Vec2 at) {
    engine::WorldObject& o = At(std::move(name), at);
    Box(o, {1, 2}, true);
    Clips(o, {"Open", "Close"});
    auto& gate = o.AddComponent<GateController>();
    gate.thisGatesCharacterType = type;
    return gate;
  }

  static float X(const TriggerableBlockController& block) { return block.transform().Position().x; }

  /// Runs frames until `done` holds, at most `limit` of them; true when it came to hold.
  template <class F>
  bool RunUntil(F done, int limit = 200) {
    // The condition is checked before each frame, so one that already holds costs no frame, and
    // once more after the last frame, so a change made by it still counts.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      world.RunFrame(kFrame);
    }
    return done();
  }

  RecordingPeerLink link;
  GameManager* manager = nullptr;
  MultiplayerHandler* handler = nullptr;
};
