/*
 * Enabling the object picks a target and a start frame, then starts one of two routines, each of
 * which shows a sprite, advances currFrame and waits. The UI image wins when the object has both
 * targets. The hooks and the routine share isPlaying and currFrame.
 */
#include "gameplay/meko_sprite_animator.h"

#include "engine/core/world_object.h"
#include "engine/platform/app_info.h"

using engine::Routine;

void Meko_SpriteAnimator::OnEnabled() {
  _myImg = Owner().GetComponent<engine::UiImage>();
  _mySprRenderer = Owner().GetComponent<engine::SpriteRenderer>();
  currFrame = isLoop ? engine::RandomRange(0, static_cast<int>(spriteArr.size())) : 0;
  if (_myImg) {
    isPlaying = true;
    _playback = StartRoutine(PlayAnimationImg());
  } else if (_mySprRenderer) {
    isPlaying = true;
    _playback = StartRoutine(PlayAnimationSpr());
  }
}

void Meko_SpriteAnimator::OnDisabled() {
  isPlaying = false;
  // Stopped now rather than at its next turn, so enabling again at once cannot leave two running.
  StopRoutine(_playback);
}

Routine Meko_SpriteAnimator::PlayAnimationImg() {
  while (isPlaying) {
    // The image can disappear while the routine runs; it then searches again each frame instead of
    // ending.
    if (!_myImg) {
      _myImg = Owner().GetComponent<engine::UiImage>();
      co_await engine::NextFrame();
      continue;
    }
    const int count = static_cast<int>(spriteArr.size());
    if (count == 0) break;  // nothing to show
    // The array and the index are public and may change between turns, so the index is checked
    // before each use.
    if (currFrame < 0 || currFrame >= count) currFrame = 0;
    _myImg->SetSprite(spriteArr[static_cast<size_t>(currFrame)]);
    currFrame = (currFrame + 1) % count;
    co_await engine::WaitSeconds(kFrameSeconds);
    co_await engine::NextFrame();
  }
  isPlaying = false;
}

Routine Meko_SpriteAnimator::PlayAnimationSpr() {
  while (isPlaying) {
    if (!_mySprRenderer) {
      _mySprRenderer = Owner().GetComponent<engine::SpriteRenderer>();
      co_await engine::NextFrame();
      continue;
    }
    const int count = static_cast<int>(spriteArr.size());
    if (count == 0) break;  // nothing to show
    if (currFrame < 0 || currFrame >= count) currFrame = 0;
    _mySprRenderer->SetSprite(spriteArr[static_cast<size_t>(currFrame)]);
    // With three sprites currFrame goes 0, 1, 2; from 2 a loop returns to 0, while a single run
    // ends with currFrame still 2.
    if (currFrame + 1 < count) {
      ++currFrame;
    } else if (isLoop) {
      currFrame = 0;
    } else {
      break;  // the last sprite stays shown
    }
    co_await engine::WaitSeconds(kFrameSeconds);
    co_await engine::NextFrame();
  }
  isPlaying = false;
}
