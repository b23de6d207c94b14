#pragma once
// The backdrop behind a level: the night sky (the camera's own colour) with a moon and twinkling
// stars, and two rows of hills that scroll slower than the level, so the view reads as depth without hiding a
// single block. Dark levels show a cave instead: two depths of rock from the floor and the roof. Only the
// game's window builds it, so headless play and its state hashes never see it; it has no body and reads
// nothing but the camera and whether the darkness is on.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"

namespace engine {
class World;
}

namespace confluence {

/// A row of equal tiles laid side by side along x: the centre of its leftmost tile and how many tiles
/// the row needs.
struct TileRow {
  float firstCentreX = 0;
  int count = 0;
};

/// The tiles of a layer that scrolls at `rate` of the camera's motion (0 is fixed to the level, 1 is
/// fixed to the view) and covers a view `viewWidth` wide centred on `cameraX`; `shift` moves the
/// pattern along.
TileRow PlaceTiles(float cameraX, float viewWidth, float rate, float tileWidth, float shift = 0);

/// The height offset of a layer from the view's centre, `baseOffset` when the camera stands at
/// `anchorY`, drifting with the camera at (1 - rate) of its motion but never more than `maxDrift`.
float LayerOffsetY(float cameraY, float anchorY, float rate, float baseOffset, float maxDrift);

class LevelBackdrop : public engine::Behaviour {
 public:
  /// The darkness of dark levels: while it is active the cave is shown instead of the hills.
  engine::Handle<engine::WorldObject> darkness;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Pieces;
  std::shared_ptr<Pieces> _parts;
};

/// Creates the backdrop; `darkness` is the object whose activity marks a dark level (may be null).
LevelBackdrop& BuildLevelBackdrop(engine::World& world, engine::WorldObject* darkness);

}  // namespace confluence
