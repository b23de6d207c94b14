#pragma once
// The platformer kit's screen overlay: the points display, the pause screen, the level-name text and the
// fader that covers the view while a level fades in or out. The scene wires its parts; any part it
// leaves out is simply not shown.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "engine/render/tween.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/text.h"
#include "gameplay/kit/scene_singleton.h"

namespace kit {

class ScreenOverlay : public SceneSingleton<ScreenOverlay> {
 public:
  engine::Handle<engine::Text> pointsText;
  engine::Handle<engine::WorldObject> pauseScreen;
  engine::Handle<engine::Text> levelText;
  /// Opaque while the view is covered, transparent while the level shows.
  engine::Handle<engine::PanelGroup> fader;

  /// Shows `points` on the points display.
  void RefreshPoints(int points);
  /// Shows or hides the pause screen.
  void SetPause(bool shown);
  bool PauseScreenShown() const;
  void SetLevelName(const std::string& name);

  /// Uncovers the view over `seconds` of real time (so it runs while the game is paused).
  void FadeIn(float seconds);
  /// Covers the view over `seconds` of real time.
  void FadeOut(float seconds);
  /// Covers the view at once (the loading screen while another scene is built).
  void CoverScreen();

 private:
  void FadeTo(float alpha, float seconds);

  engine::TweenId _fade = 0;
};

}  // namespace kit
