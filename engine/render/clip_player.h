#pragma once
// Plays named clips on its object. Playing a clip stops every other clip of the player; a finished
// clip leaves its last values in place.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/animation_clip.h"

namespace engine {

class ClipPlayer : public Behaviour {
 public:
  std::vector<AnimationClip> clips;
  /// Played when the player starts, if not empty.
  std::string defaultClip;
  bool unscaledTime = false;

  /// Plays the clip from its start, stopping the others. False (logged) when there is no such clip.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return _playing >= 0; }
  bool IsPlaying(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;
  /// Advances the playing clip (normally done every frame update).
  void Advance(double deltaSeconds);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Apply(const AnimationClip& clip, float time);

  int _playing = -1;
  double _time = 0;
};

}  // namespace engine
