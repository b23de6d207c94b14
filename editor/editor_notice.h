#pragma once
// A short message over the map for what the designer must know at once, such as an action refused and
// why. It stays up for `seconds` of real time, or until the next message takes its place; every message
// is logged as well, so a refusal is never only on screen.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace Tesk {

class EditorNotice : public engine::Behaviour {
 public:
  /// The element shown while a message is up (activated and deactivated), and the text it shows.
  engine::Handle<engine::WorldObject> panel;
  engine::Handle<engine::Text> text;
  /// How long a message stays up.
  double seconds = 5;

  EditorNotice() = default;

  /// Shows `message` on the world's notice; logged as a warning in every case (the only trace when the
  /// world has no notice).
  static void Say(engine::World& world, const std::string& message);

  void Show(const std::string& message);
  bool IsShown() const;
  /// The message on show, empty when none is.
  std::string Message() const;

 protected:
  void OnUpdate() override;

 private:
  double _left = 0;
};

}  // namespace Tesk
