#pragma once
// A headless world with the shipped templates for the level elements: shipped templates placed as a
// loaded level has them, plain bodies standing in for characters and blocks, a session orchestrator,
// and a peer link that records what would be sent.

#include <string>
#include <vector>

#include "editor/obstruction2d.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "session/multiplayer_handler.h"
#include "session/peer_link.h"
#include "tests/support/content_world.h"

struct RecordingPeerLink : PeerLink {
  struct Moved {
    MovingObjectMessage message;
    bool reliable;
  };
  struct Rotated {
    RotatingObjectMessage message;
    bool reliable;
  };
  std::vector<Moved> moved;
  std::vector<Rotated> rotated;

  void SendLevelMessage(LevelMessageCode, std::uint8_t) override {}
  void SendAction(PeerAction, const std::string&) override {}
  void SendObjectMoved(const MovingObjectMessage& message, bool reliable) override {
    moved.push_back({message, reliable});
  }
  void SendObjectRotated(const RotatingObjectMessage& message, bool reliable) override {
    rotated.push_back({message, reliable});
  }
  template <class Record>
  static int Count(const std::vector<Record>& records, bool reliable) {
    int n = 0;
    for (const Record& r : records) n += r.reliable == reliable;
    return n;
  }
};

class ElementWorld : public ContentWorld {
 protected:
  ElementWorld() { world.GetSystem<engine::Physics2D>(); }

  /// A shipped template at `position`, named "<folder>_<template>" and without its editor footprint, as
  /// a loaded level has it.
  engine::WorldObject& Place(const std::string& path, engine::Vec3 position, float zDegrees = 0) {
    engine::WorldObject& o =
        world.Instantiate(Template(path), position, engine::QuatFromEuler({0, 0, zDegrees}));
    std::string placedName = path;
    placedName[placedName.find('/')] = '_';
    o.SetName(placedName);
    if (auto* footprint = o.GetComponent<Tesk::Obstruction2D>()) world.Destroy(*footprint);
    return o;
  }

  /// A box of `size` with a body that gravity leaves alone, tagged `tag`.
  engine::WorldObject& Body(const std::string& name, engine::Vec3 position,
                            const std::string& tag = "Untagged", engine::Vec2 size = {0.8f, 0.8f}) {
    engine::WorldObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(position);
    o.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    o.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return o;
  }

  /// A static solid box (a wall), optionally tagged.
  engine::WorldObject& Wall(engine::Vec3 position, engine::Vec2 size, const std::string& tag = "Untagged",
                            float zDegrees = 0) {
    engine::WorldObject& o = world.CreateObject("Wall");
    o.SetTag(tag);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({0, 0, zDegrees});
    o.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return o;
  }

  /// The session orchestrator, connected to `link` when given.
  MultiplayerHandler& Handler(RecordingPeerLink* link = nullptr) {
    auto& handler = world.CreateObject("MultiplayerHandler").AddComponent<MultiplayerHandler>();
    if (link) {
      handler.isConnected = true;
      handler.SetPeerLink(link);
    }
    return handler;
  }
};
