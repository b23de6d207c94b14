#pragma once
// A lever, thrown one way or the other by walking into it; it stays thrown. Two trigger zones on child
// objects (LeverActive and LeverPassive) start the throws; only the zone of the throw that is possible
// is active. A throw plays its clip and its sound and reports to GameManager half a second later, so the
// linked block starts to move 0.5 s after the lever is touched; a throw cannot be interrupted or
// reversed while it runs.

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world_object.h"
#include "engine/render/clip_player.h"

class LeverController : public engine::Behaviour {
 public:
  /// Seconds between the start of a throw and its report.
  static constexpr double kThrowSeconds = 0.5;

  /// The thrown state when the level starts; read only when the lever starts.
  bool isActive = false;
  /// A throw is running.
  bool isAnimating = false;
  /// The objects carrying the LeverActive and LeverPassive zones. When the template leaves them empty,
  /// the lever takes the children that carry those zones.
  engine::Handle<engine::WorldObject> activator;
  engine::Handle<engine::WorldObject> deactivator;
  /// The lever's clips, found when it starts.
  engine::Handle<engine::ClipPlayer> animator;
  /// The sound of a throw (either way), found on the lever's object when it starts; none: silent.
  engine::Handle<engine::AudioSource> source;

  /// Throws the lever to active. `sendData`: true for a local throw (announced to the peer), false when
  /// replaying the peer's throw. Ignored while a throw runs.
  void ActivateLever(bool sendData);
  /// Throws the lever back to passive; as ActivateLever.
  void DeactivateLever(bool sendData);

  engine::Routine ActivateFinish(bool sendData);
  engine::Routine DeActivateFinish(bool sendData);

 protected:
  void OnStart() override;

 private:
  void FindZones();
  void ShowZones(bool activatorActive);
  void PlayClip(const char* name);
  void PlaySound();
};
