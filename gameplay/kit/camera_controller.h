#pragma once
// The platformer kit's camera controller: keeps its object (the camera) over the character, in x and y,
// after every frame's movement. The follow switch lets the level manager hold the view still while a
// killed character waits for its respawn.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"

namespace kit {

class CameraController : public engine::Behaviour {
 public:
  /// The object followed; nothing is followed while it is unset.
  engine::Handle<engine::WorldObject> target;
  /// The follow switch.
  bool FollowsPlayer = true;

  void StopFollowing() { FollowsPlayer = false; }
  void StartFollowing() { FollowsPlayer = true; }

 protected:
  void OnLateUpdate() override;
};

}  // namespace kit
