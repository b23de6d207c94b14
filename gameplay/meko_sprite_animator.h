#pragma once
// A flip-book: shows the sprites of `spriteArr` one after another on the object's UI image or, when it
// has none, on its sprite renderer, 0.03 s and one frame apart. Looping animations start at a random
// frame so that copies are out of step. On a UI image the flip-book always loops.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"

class Meko_SpriteAnimator : public engine::Behaviour {
 public:
  /// Seconds between two frames of the flip-book (one more drawn frame is added after it).
  static constexpr double kFrameSeconds = 0.03;

  std::vector<engine::Sprite> spriteArr;
  bool isLoop = true;
  /// True while a flip-book routine runs; clearing it ends the routine at its next turn.
  bool isPlaying = false;
  /// Index of the next sprite to show (after a non-looping run: the last one shown).
  int currFrame = 0;
  /// The UI image and the sprite renderer of the object, found when enabled.
  engine::Handle<engine::UiImage> _myImg;
  engine::Handle<engine::SpriteRenderer> _mySprRenderer;

  /// The flip-book on the UI image (wraps to the first sprite whatever isLoop says); started by the
  /// enable hook when the object has a UI image.
  engine::Routine PlayAnimationImg();
  /// The flip-book on the sprite renderer; started by the enable hook when there is no UI image.
  engine::Routine PlayAnimationSpr();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::RoutineId _playback;
};
