#pragma once
// The seam through which the map loader switches the darkness of dark levels. The session orchestrator
// (MultiplayerHandler) implements it on its behaviour; the loader finds it in the loading world.

namespace engine {
class World;
}

namespace Tesk {

class DarkLevelReceiver {
 public:
  /// Shows (true) or hides the darkness ring of dark levels.
  virtual void DarkLevelActivate(bool isDarknessActive) = 0;

  /// The first active behaviour of the world that implements this, or nullptr.
  static DarkLevelReceiver* Find(engine::World& world);

 protected:
  DarkLevelReceiver() = default;
  DarkLevelReceiver(const DarkLevelReceiver&) = default;
  DarkLevelReceiver& operator=(const DarkLevelReceiver&) = default;
  ~DarkLevelReceiver() = default;
};

}  // namespace Tesk
