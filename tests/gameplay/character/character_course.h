#pragma once
// A headless course for the characters: stone floors, walls and slopes from the shipped templates, and
// a character made from its shipped template, driven through its touch inputs.

#include <string>

#include "editor/obstruction2d.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/player_movement_controller.h"
#include "tests/support/content_world.h"

class CharacterCourse : public ContentWorld {
 protected:
  /// A block whose cell centre is (x, y), as a level has it: without the editor's footprint, which
  /// goes at the end of the frame (run a frame or two before the characters move).
  engine::WorldObject& Block(const std::string& path, float x, float y) {
    engine::WorldObject& o = world.Instantiate(Template(path), {x, y, 0});
    if (auto* footprint = o.GetComponent<Tesk::Obstruction2D>()) world.Destroy(*footprint);
    return o;
  }
  /// Stone cells from x0 to x1 (inclusive) in row y: the top of the row is y + 0.5.
  void Floor(int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x) Block("Blocks/StoneBlock", static_cast<float>(x), static_cast<float>(y));
  }
  void Wall(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) Block("Blocks/StoneBlock", static_cast<float>(x), static_cast<float>(y));
  }

  /// The character template at `position` (its origin sits 0.3 above its feet).
  engine::WorldObject& Spawn(const std::string& path, engine::Vec3 position) {
    engine::WorldObject& o = world.Instantiate(Template(path), position);
    return o;
  }
  /// A local Pyrok standing on the floor whose top is `floorTop`, at rest after settling.
  engine::WorldObject& StandingPyrok(float x, float floorTop) {
    engine::WorldObject& o = Spawn("Characters/Pyrok", {x, floorTop + kFeetBelowOrigin + 0.05f, 0});
    RunFrames(25);
    return o;
  }

  static PlayerMovementController& Controller(engine::WorldObject& o) {
    return ComponentOf<PlayerMovementController>(o);
  }
  static engine::Rigidbody2D& Body(engine::WorldObject& o) { return ComponentOf<engine::Rigidbody2D>(o); }
  static float Y(engine::WorldObject& o) { return o.transform().Position().y; }
  static float X(engine::WorldObject& o) { return o.transform().Position().x; }

  static constexpr float kFeetBelowOrigin = 0.3f;
};
