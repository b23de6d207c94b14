#pragma once
// A world with physics and a behaviour that writes down every contact report it receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

/// Records reports as "Enter:<other object>", "TriggerStay:<other>", "CollisionExit:<other>" ...
struct ReportLog : Behaviour {
  std::vector<std::string> events;
  std::vector<Collision2D> collisions;
  std::function<void(const std::string&)> onReport;  // lets a test act inside a report

  void Note(const std::string& kind, const Collider2D& other) {
    std::string e = kind + ":" + other.Owner().Name();
    events.push_back(e);
    if (onReport) onReport(e);
  }
  void OnTriggerEnter(Collider2D& o) override { Note("TriggerEnter", o); }
  void OnTriggerStay(Collider2D& o) override { Note("TriggerStay", o); }
  void OnTriggerExit(Collider2D& o) override { Note("TriggerExit", o); }
  void OnCollisionEnter(const Collision2D& c) override {
    collisions.push_back(c), Note("CollisionEnter", *c.collider);
  }
  void OnCollisionStay(const Collision2D& c) override {
    collisions.push_back(c), Note("CollisionStay", *c.collider);
  }
  void OnCollisionExit(const Collision2D& c) override {
    collisions.push_back(c), Note("CollisionExit", *c.collider);
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(world.GetSystem<Physics2D>()) {}

  /// A box collider object at `pos`; with a body of `type` unless `withBody` is false.
  WorldObject& Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, bool trigger = false) {
    WorldObject& o = world.CreateObject(name);
    o.transform().SetPosition(Vec3(pos, 0));
    auto& c = o.AddComponent<BoxCollider2D>();
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return o;
  }
  Rigidbody2D& Body(WorldObject& o, RigidbodyType2D type, float gravityScale = 1) {
    auto& b = o.AddComponent<Rigidbody2D>();
    b.SetBodyType(type);
    b.SetGravityScale(gravityScale);
    return b;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.RunFrame(0.02);
  }

  World world;
  Physics2D& physics;
};

}  // namespace engine
