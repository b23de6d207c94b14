#pragma once
// Whether the display may dim and lock while the application runs. Phones and desktops put the screen
// to sleep after a time without input; a game played with short touches, or watched while the other
// player acts, must keep it awake.

namespace engine {

enum class ScreenSleepTimeout {
  Never,         ///< the display stays on while the application runs
  SystemSetting  ///< the platform's own time-out applies
};

/// Applies the time-out to the application's display. Only a program with a window has a display to
/// keep awake: without one (headless runs, tests) nothing changes and the answer is false.
bool SetScreenSleepTimeout(ScreenSleepTimeout timeout);

/// True when the platform may put the display to sleep now; false while it is kept awake. Without a
/// window there is no display: false.
bool ScreenMaySleep();

}  // namespace engine
