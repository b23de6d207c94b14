// One frame of a level-sized world: 2,000 static blocks, 50 crates, 2 characters, 20 triggers.
// BM_EngineFrame runs World::RunFrame(0.02) (one fixed step, updates, contact reports);
// BM_BareBox2DStep steps the same bodies set up directly in Box2D. Goal: engine <= 1.5x bare.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {
using namespace engine;

// The level: 10 rows of 200 blocks, 6 m apart; crates and characters stand on the rows.
constexpr int kRows = 10;
// 10 rows of 200 give the 2,000 blocks. BuildEngineLevel and BareLevel both read these constants
// and the position functions below, so a change here reaches both worlds and the two timings stay
// comparable.
constexpr int kBlocksPerRow = 200;
constexpr int kCrates = 50;
constexpr int kTriggers = 20;
// 100 steps of 0.02 s are two seconds of game time, run before the timing starts so that the first
// contacts are not part of the measurement.
constexpr int kWarmUpSteps = 100;

// Block 450 is column 50 of row 2 and lies at (50, 12). Blocks are 1 m wide and 1 m apart, so a
// row has no gaps.
Vec2 BlockAt(int i) {
  return {static_cast<float>(i % kBlocksPerRow), 6.0f * static_cast<float>(i / kBlocksPerRow)};
}
// Five crates to a row, 37 m apart: crate 7 is at (84, 7), above row 1 at y = 6. One metre between
// the centres sets a 1 m crate flush on its block.
Vec2 CrateAt(int i) {
  return {10.0f + 37.0f * static_cast<float>(i % 5), 6.0f * static_cast<float>(i / 5) + 1.0f};
}
// Two triggers to a row, in the columns of the first two crates. A 2 m box centred 1.5 m above the
// row spans 0.5 m to 2.5 m, so it starts at the block tops and encloses the crate.
Vec2 TriggerAt(int i) {
  return {10.0f + 37.0f * static_cast<float>(i % 2), 6.0f * static_cast<float>(i / 2) + 1.5f};
}
Vec2 CharacterAt(int i) {
  return {100.0f + 3.0f * static_cast<float>(i), 1.0f};
}
// Characters walk back and forth: two seconds each way.
float WalkSpeed(int step) {
  // Steps 0 to 99 give 2, steps 100 to 199 give -2, and step 200 turns back to 2. At 0.02 s a step
  // each leg is 4 m.
  return (step / 100) % 2 == 0 ? 2.0f : -2.0f;
}

struct Ticker : Behaviour {
  int updates = 0, steps = 0, contacts = 0;
  void OnUpdate() override { ++updates; }
  void OnFixedStep() override { ++steps; }
  void OnCollisionStay(const Collision2D&) override { ++contacts; }
  void OnTriggerStay(Collider2D&) override { ++contacts; }
};

struct Walker : Ticker {
  Rigidbody2D* body = nullptr;
  // Looked up once here, so the object needs its Rigidbody2D by the time the walker starts;
  // BuildEngineLevel adds the body first.
  void OnStart() override { body = Owner().GetComponent<Rigidbody2D>(); }
  void OnFixedStep() override {
    Ticker::OnFixedStep();
    // Just the horizontal speed is replaced. Keeping the current y lets gravity and the floor
    // contact go on acting.
    body->SetVelocity({WalkSpeed(steps), body->Velocity().y});
  }
};

void BuildEngineLevel(World& world) {
  for (int i = 0; i < kRows * kBlocksPerRow; ++i) {
    WorldObject& o = world.CreateObject("Block");
    o.transform().SetPosition(Vec3(BlockAt(i), 0));
    o.AddComponent<BoxCollider2D>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    WorldObject& o = world.CreateObject("Trigger");
    o.transform().SetPosition(Vec3(TriggerAt(i), 0));
    auto& c = o.AddComponent<BoxCollider2D>();
    c.SetSize({2, 2});
    c.SetIsTrigger(true);
  }
  for (int i = 0; i < kCrates; ++i) {
    WorldObject& o = world.CreateObject("Crate");
    o.transform().SetPosition(Vec3(CrateAt(i), 0));
    o.AddComponent<BoxCollider2D>();
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<Ticker>();
  }
  for (int i = 0; i < 2; ++i) {
    WorldObject& o = world.CreateObject("Character");
    o.transform().SetPosition(Vec3(CharacterAt(i), 0));
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    if (i == 0) {
      o.AddComponent<BoxCollider2D>().SetSize({0.8f, 1.0f});
    } else {
      o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    }
    o.AddComponent<Walker>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  log::SetConsoleEnabled(false);
  World world;
  BuildEngineLevel(world);
  for (int i = 0; i < kWarmUpSteps; ++i) world.RunFrame(0.02);
  for (auto _ : state) world.RunFrame(0.02);
  // This is one walker's running total, warm-up included, so it grows with the number of
  // iterations.
  state.counters["contactReports"] = static_cast<double>(world.FindObjectOfType<Walker>()->contacts);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

struct BareLevel {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<b2Body*> characters;
  int steps = 0;

  BareLevel() {
    b2BodyDef staticDef;
    // A b2BodyDef is static by default. Blocks and triggers are all fixtures of this one body,
    // placed by the offsets in their shapes.
    b2Body* ground = world.CreateBody(&staticDef);
    for (int i = 0; i < kRows * kBlocksPerRow; ++i) {
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f, b2Vec2(BlockAt(i).x, BlockAt(i).y), 0);
      ground->CreateFixture(&box, 0);
    }
    for (int i = 0; i < kTriggers; ++i) {
      b2PolygonShape box;
      box.SetAsBox(1, 1, b2Vec2(TriggerAt(i).x, TriggerAt(i).y), 0);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.isSensor = true;
      ground->CreateFixture(&fd);
    }
    for (int i = 0; i < kCrates; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(CrateAt(i).x, CrateAt(i).y);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f);
      // Density 1 on a 1 m by 1 m box gives a mass of 1 kg.
      body->CreateFixture(&box, 1);
    }
    for (int i = 0; i < 2; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.position.Set(CharacterAt(i).x, CharacterAt(i).y);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.4f, 0.5f);
      b2CircleShape circle;
      circle.m_radius = 0.5f;
      // The cast gives both branches the common type b2Shape*. Box2D clones the shape, so the
      // locals may go out of scope afterwards.
      body->CreateFixture(i == 0 ? static_cast<b2Shape*>(&box) : &circle, 1);
      characters.push_back(body);
    }
  }
  void Step() {
    // Set before the step, as Walker does in its fixed step, so that the solver works with the
    // walking speed.
    for (b2Body* c : characters) c->SetLinearVelocity(b2Vec2(WalkSpeed(steps), c->GetLinearVelocity().y));
    world.Step(0.02f, 8, 3);
    ++steps;
  }
};

void BM_BareBox2DStep(benchmark::State& state) {
  BareLevel level;
  for (int i = 0; i < kWarmUpSteps; ++i) level.Step();
  for (auto _ : state) level.Step();
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
