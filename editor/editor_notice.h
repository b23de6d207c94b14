#pragma once
// A short line the editor's tools leave for the designer when they refuse something ("Nothing pasted: the
// copy would overlap other objects"); the status bar shows it for a few seconds. Kept per world.

#include <string>

#include "engine/core/world.h"

namespace Tesk {

class EditorNotice {
 public:
  /// Seconds of real time a notice stays on show.
  static constexpr double kShownFor = 4;

  /// Puts `text` on show from now, replacing what was there.
  static void Show(engine::World& world, std::string text);
  /// The notice on show, or empty when none is (or it has been shown for kShownFor).
  static std::string Current(engine::World& world);

 private:
  std::string _text;
  double _shownAt = 0;
};

}  // namespace Tesk
