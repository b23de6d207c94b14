// One frame of a full level. The Playground (content/Playground/Playground.xml, one of each element) is
// tiled side by side until the map holds about 2,000 placed objects, loaded through the map loader as the
// game loads a level, switched to play mode and started; then Pyrok runs right and jumps all the time
// (scripted Right and Space) while Vodrin stands idle. Pyrok is put back at a start when it falls out,
// runs off the map or has spent a while in one tile, so it keeps meeting the elements of every tile.
//
// BM_LevelFrame times World::RunFrame(0.02) (one physics step, every behaviour, contact reports) and, in
// the same run, the bare Box2D step of a copy of the same bodies, fixtures and joints, built after the
// level has settled and stepped with the same time step and iterations. The characters' poses and
// velocities are copied onto their twins before each bare step, so both worlds see the same motion.
// Counters: engine_ns and bare_ns per frame, engine_fps and bare_fps, ratio = engine / bare.
// Goal: ratio at most 2, engine_fps at least 10,000 on one core.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/map_bench_world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/files.h"
#include "gameplay/game_manager.h"
#include "gameplay/meko_game_events.h"
#include "map/map_file_format.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTargetObjects = 2000;
constexpr int kSettleFrames = 100;        // physics blocks fall, doors register, characters land
constexpr int kFramesPerTileVisit = 300;  // then Pyrok moves on to the next tile
constexpr double kFrame = 0.02;

std::filesystem::path PlaygroundFile() {
  return std::filesystem::path(CONFLUENCE_SOURCE_CONTENT_DIR) / "Playground" / "Playground.xml";
}

struct TiledMap {
  std::string xml;
  float tileWidth = 0;
  float mapHeight = 0;
  int tiles = 0;
  int objects = 0;
};

// The Playground's objects repeated, each copy shifted right by the Playground's width.
std::optional<TiledMap> TilePlayground(std::string& error) {
  const std::optional<std::string> source = engine::ReadFile(PlaygroundFile());
  if (!source) {
    error = "cannot read " + PlaygroundFile().string();
    return std::nullopt;
  }
  const std::optional<Tesk::MapHeaderSize> size = Tesk::ReadMapHeader(*source, error);
  std::optional<Tesk::MapObjectList> list = Tesk::MapObjectList::Parse(*source, error);
  if (!size || !list || list->Count() == 0) return std::nullopt;

  TiledMap map;
  map.tileWidth = static_cast<float>(size->width);
  map.mapHeight = static_cast<float>(size->height);
  const int perTile = static_cast<int>(list->Count());
  map.tiles = (kTargetObjects + perTile - 1) / perTile;
  std::vector<Tesk::PlacedObjectRecord> objects;
  for (int tile = 0; tile < map.tiles; ++tile) {
    const float shift = map.tileWidth * static_cast<float>(tile);
    for (std::size_t i = 0; i < list->Count(); ++i) {
      engine::Vec3 position = list->Position(i, true).value();
      position.x += shift;
      objects.push_back({list->Name(i), position, list->Rotation(i, true).value()});
    }
  }
  map.objects = static_cast<int>(objects.size());
  map.xml = Tesk::WriteMapXml("LevelFrame", {map.tileWidth * static_cast<float>(map.tiles), map.mapHeight},
                              objects);
  return map;
}

// The bodies of the engine's Box2D world copied into a world of their own, with the same layer filter.
class BareTwin : b2ContactFilter {
 public:
  explicit BareTwin(engine::Physics2D::Impl& engine)
      : _layers(engine.layerMasks), _world(engine.world.GetGravity()) {
    const b2World& source = engine.world;
    _world.SetAllowSleeping(source.GetAllowSleeping());
    _world.SetWarmStarting(source.GetWarmStarting());
    _world.SetContinuousPhysics(source.GetContinuousPhysics());
    _world.SetSubStepping(source.GetSubStepping());
    _world.SetContactFilter(this);
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) CopyBody(*body);
    for (const b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) CopyJoint(*joint);
  }
  BareTwin(const BareTwin&) = delete;
  BareTwin& operator=(const BareTwin&) = delete;

  /// Puts the twin of `body` where the original is, moving as it moves.
  void Follow(const b2Body& body) {
    const auto twin = _twins.find(&body);
    if (twin == _twins.end()) return;
    twin->second->SetTransform(body.GetPosition(), body.GetAngle());
    twin->second->SetLinearVelocity(body.GetLinearVelocity());
    twin->second->SetAngularVelocity(body.GetAngularVelocity());
    twin->second->SetAwake(body.IsAwake());
  }

  void Step(float dt) {
    _world.Step(dt, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations);
  }

  int BodyCount() const { return _world.GetBodyCount(); }
  int ContactCount() const { return _world.GetContactCount(); }

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return (_layers[static_cast<std::size_t>(engine::LayerOf(a))] >> engine::LayerOf(b)) & 1u;
  }

  void CopyBody(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    b2Body* twin = _world.CreateBody(&def);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();  // cloned by CreateFixture
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.restitutionThreshold = f->GetRestitutionThreshold();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      twin->CreateFixture(&fixture);
    }
    // The engine sets masses itself; the densities alone would not give them back.
    if (body.GetType() == b2_dynamicBody) {
      b2MassData mass;
      body.GetMassData(&mass);
      twin->SetMassData(&mass);
    }
    _twins.emplace(&body, twin);
  }

  void CopyJoint(const b2Joint& joint) {
    if (joint.GetType() != b2JointType::e_revoluteJoint) return;
    const auto& hinge = static_cast<const b2RevoluteJoint&>(joint);
    b2RevoluteJointDef def;
    def.bodyA = _twins.at(const_cast<b2RevoluteJoint&>(hinge).GetBodyA());
    def.bodyB = _twins.at(const_cast<b2RevoluteJoint&>(hinge).GetBodyB());
    def.localAnchorA = hinge.GetLocalAnchorA();
    def.localAnchorB = hinge.GetLocalAnchorB();
    def.referenceAngle = hinge.GetReferenceAngle();
    def.enableLimit = hinge.IsLimitEnabled();
    def.lowerAngle = hinge.GetLowerLimit();
    def.upperAngle = hinge.GetUpperLimit();
    def.enableMotor = hinge.IsMotorEnabled();
    def.motorSpeed = hinge.GetMotorSpeed();
    def.maxMotorTorque = hinge.GetMaxMotorTorque();
    def.collideConnected = const_cast<b2RevoluteJoint&>(hinge).GetCollideConnected();
    _world.CreateJoint(&def);
  }

  std::array<uint32_t, 32> _layers;
  b2World _world;
  std::unordered_map<const b2Body*, b2Body*> _twins;
};

engine::Physics2D::Impl& EnginePhysics(engine::World& world) {
  return world.GetSystem<engine::Physics2D>().Internals();
}

const b2Body* Box2DBodyOf(engine::Physics2D::Impl& physics, const engine::Rigidbody2D& body) {
  for (const b2Body* b = physics.world.GetBodyList(); b; b = b->GetNext())
    if (engine::BodyOf(b) == &body) return b;
  return nullptr;
}

// The level as the game plays it: loaded paced through the map loader, in play mode, started, and the
// two characters made from their templates at the start markers.
class PlayedLevel {
 public:
  explicit PlayedLevel(const TiledMap& map) : _bench("level-frame"), _map(map) {
    engine::World& world = *_bench.world;
    world.CreateObject("GameManager").AddComponent<GameManager>();
    engine::WriteFileAtomic(_bench.MapFile("LevelFrame.xml"), map.xml);
    bool done = false;
    _bench.runtime.mapManager->LoadMap("LevelFrame.xml", true, [&](bool success, const std::string& message) {
      done = true;
      _loaded = success;
      _message = message;
    });
    while (!done) world.RunFrame(kFrame);
    if (!_loaded) return;
    _bench.runtime.editor->SwitchToPlayMode();
    if (GameManager* manager = GameManager::Instance(world)) manager->ClearTriggerableObjects();
    Meko_gameEvents::Of(world).MekoEventStartGameLevel(levelEndType::noWinner);
    _pyrokStart = MarkerPosition("Levelstart_Pyrok");
    const engine::Vec3 vodrinStart = MarkerPosition("Levelstart_Vodrin");
    _pyrok = Spawn("Characters/Pyrok", _pyrokStart);
    _vodrin = Spawn("Characters/VodrinPeer", vodrinStart);
    if (!_pyrok || !_vodrin) {
      _loaded = false;
      _message = "a character template is missing";
      return;
    }
    auto input = std::make_unique<engine::ScriptedInput>();
    input->PressKey(0, engine::KeyCode::RightArrow).PressKey(0, engine::KeyCode::Space);
    world.GetSystem<engine::InputSystem>().SetSource(std::move(input));
  }

  bool Loaded() const { return _loaded; }
  const std::string& Message() const { return _message; }
  engine::World& Game() { return *_bench.world; }

  void RunFrame() {
    Game().RunFrame(kFrame);
    AfterFrame();
  }

  /// Puts Pyrok back at a start when it is out of play or has stayed long enough in one tile.
  void AfterFrame() {
    ++_framesInTile;
    KeepPyrokInPlay();
  }

  /// The characters' bodies in the engine's Box2D world.
  std::vector<const b2Body*> CharacterBodies() {
    std::vector<const b2Body*> bodies;
    for (engine::WorldObject* character : {_pyrok, _vodrin})
      if (auto* body = character->GetComponent<engine::Rigidbody2D>())
        if (const b2Body* b = Box2DBodyOf(EnginePhysics(Game()), *body)) bodies.push_back(b);
    return bodies;
  }

  int Resets() const { return _resets; }

 private:
  engine::Vec3 MarkerPosition(const char* name) {
    engine::WorldObject* marker = Game().FindObjectByName(name);
    return marker ? marker->transform().Position() : engine::Vec3(0, 0, 0);
  }

  engine::WorldObject* Spawn(const char* path, engine::Vec3 at) {
    const engine::ObjectTemplate* t = Game().Resources()->LoadTemplate(path);
    return t ? &Game().Instantiate(*t, at) : nullptr;
  }

  void KeepPyrokInPlay() {
    const engine::Vec3 p = _pyrok->transform().Position();
    const float left = -_map.tileWidth / 2;
    const bool out = p.y < -_map.mapHeight / 2 ||
                     p.x > left + _map.tileWidth * static_cast<float>(_map.tiles) || !std::isfinite(p.x) ||
                     !std::isfinite(p.y);
    if (!out && _framesInTile < kFramesPerTileVisit) return;
    ++_resets;
    _framesInTile = 0;
    engine::Vec3 start = _pyrokStart;
    start.x += _map.tileWidth * static_cast<float>(_resets % _map.tiles);
    _pyrok->transform().SetPosition(start);
    if (auto* body = _pyrok->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
  }

  MapBenchWorld _bench;
  TiledMap _map;
  bool _loaded = false;
  std::string _message;
  engine::Vec3 _pyrokStart{0, 0, 0};
  engine::WorldObject* _pyrok = nullptr;
  engine::WorldObject* _vodrin = nullptr;
  int _framesInTile = 0;
  int _resets = 0;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LevelFrame(benchmark::State& state) {
  std::string error;
  const std::optional<TiledMap> map = TilePlayground(error);
  if (!map) {
    state.SkipWithError(error.c_str());
    return;
  }
  PlayedLevel level(*map);
  if (!level.Loaded()) {
    state.SkipWithError(("the level did not load: " + level.Message()).c_str());
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) level.RunFrame();
  BareTwin bare(EnginePhysics(level.Game()));
  const std::vector<const b2Body*> characters = level.CharacterBodies();

  double engineSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const Clock::time_point engineStart = Clock::now();
    level.Game().RunFrame(kFrame);
    const double engineFrame = SecondsSince(engineStart);
    level.AfterFrame();
    for (const b2Body* character : characters) bare.Follow(*character);
    const Clock::time_point bareStart = Clock::now();
    bare.Step(static_cast<float>(kFrame));
    bareSeconds += SecondsSince(bareStart);
    engineSeconds += engineFrame;
    state.SetIterationTime(engineFrame);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["objects"] = map->objects;
  state.counters["bodies"] = bare.BodyCount();
  state.counters["contacts"] = bare.ContactCount();
  state.counters["resets"] = level.Resets();
  state.counters["engine_ns"] = engineSeconds * 1e9 / frames;
  state.counters["bare_ns"] = bareSeconds * 1e9 / frames;
  state.counters["engine_fps"] = frames / engineSeconds;
  state.counters["bare_fps"] = frames / bareSeconds;
  state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_LevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
