/*
 * Gives the state tests one world with everything it refers to, and accessors that create the
 * shared objects on first use. Manager and Handler look for an existing instance before adding
 * one, so a test can call them again at any point to reach the same object. Time passes only
 * through RunFrames, in equal steps.
 */
#pragma once
// A headless world for the game-state pieces: GameManager and the session orchestrator on their own
// objects, stand-in character templates (tests/fixtures/state: a controlled and an idle template for each
// character), a scene registry, and a peer link that records what would be sent.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/resource_store.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_components.h"
#include "session/multiplayer_handler.h"
#include "session/peer_link.h"

// Each kind of message has its own list, so order is kept within a kind but not between kinds. The
// flag stored with a movement or rotation is the reliable argument.
struct RecordingPeerLink : PeerLink {
  std::vector<std::pair<PeerAction, std::string>> actions;
  std::vector<std::pair<MovingObjectMessage, bool>> moved;
  std::vector<std::pair<RotatingObjectMessage, bool>> rotated;
  std::vector<std::pair<LevelMessageCode, int>> levelMessages;

  void SendAction(PeerAction action, const std::string& objectName) override {
    actions.emplace_back(action, objectName);
  }
  void SendObjectMoved(const MovingObjectMessage& message, bool reliable) override {
    moved.emplace_back(message, reliable);
  }
  void SendObjectRotated(const RotatingObjectMessage& message, bool reliable) override {
    rotated.emplace_back(message, reliable);
  }
  void SendLevelMessage(LevelMessageCode code, std::uint8_t value) override {
    levelMessages.emplace_back(code, value);
  }
  bool Empty() const { return actions.empty() && moved.empty() && rotated.empty() && levelMessages.empty(); }
};

class StateWorld : public ::testing::Test {
 protected:
  // In seconds, so 50 frames make one second.
  static constexpr double kFrame = 0.02;

  StateWorld() : store(std::string(CONFLUENCE_FIXTURES_DIR) + "/state") {
    RegisterGameplayComponents();
    world.SetResources(&store);
    world.SetSceneRegistry(&scenes);
  }

  GameManager& Manager() {
    if (GameManager* existing = GameManager::Instance(world)) return *existing;
    return world.CreateObject("GameManager").AddComponent<GameManager>();
  }

  /// The orchestrator, with the stand-in character templates and, when `connected`, a recording link.
  MultiplayerHandler& Handler(bool connected = false) {
    MultiplayerHandler* handler = MultiplayerHandler::instance(world);
    if (!handler) {
      handler = &world.CreateObject("MultiplayerHandler").AddComponent<MultiplayerHandler>();
      // Index 0 is Pyrok and index 1 is Vodrin in both lists, matching the values of myCharacter.
      handler->PlayerPrefabs = {engine::TemplateRef{"Characters/PyrokLocal"}, {"Characters/VodrinLocal"}};
      handler->PeerPrefabs = {engine::TemplateRef{"Characters/PyrokIdle"}, {"Characters/VodrinIdle"}};
    }
    // These two lines run on every call, not just the first. Calling Handler() without an argument
    // disconnects the orchestrator and clears its link, while its other fields keep their values.
    handler->isConnected = connected;
    handler->SetPeerLink(connected ? &link : nullptr);
    return *handler;
  }

  engine::WorldObject& Marker(const std::string& name, engine::Vec3 position) {
    engine::WorldObject& marker = world.CreateObject(name);
    marker.transform().SetPosition(position);
    return marker;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  // The order of these members matters. They are destroyed in reverse, so the world goes first,
  // while the store, scenes and link that it and the orchestrator point to still exist.
  engine::ResourceStore store;
  engine::SceneRegistry scenes;
  RecordingPeerLink link;
  engine::World world;
};
