#pragma once
// The message panel behind the global popup: a title, a text and one close button. Hidden, it is
// transparent, unresponsive and lets the pointer through to what lies below; shown, it fades in over
// whatever is on screen. There is no queue: a message that arrives while one is shown replaces it.
//
// The fades run on unscaled time, because messages often arrive while the game is paused (time scale
// 0) and must still appear.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "engine/render/tween.h"
#include "engine/ui/panel_group.h"
#include "engine/ui/text.h"

class GlobalPopupActual : public engine::Behaviour {
 public:
  /// Seconds of each fade.
  static constexpr float kFadeSeconds = 0.3f;

  /// Set by the scene; a missing one is simply not written.
  engine::Handle<engine::Text> popupTitle;
  engine::Handle<engine::Text> popupDescription;

  /// Replaces both texts and fades the panel in from its current opacity; it takes the pointer at once.
  void ShowPopupInstance(const std::string& titleText, const std::string& descriptionText);
  /// The close button: the game runs at normal speed again (a pause set the time scale to 0), and the
  /// panel lets the pointer through at once while it fades out.
  void ClosePopupPanel();

  /// True from ShowPopupInstance until ClosePopupPanel (or a scene load).
  bool IsShown() const { return _shown; }

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  engine::PanelGroup* Group();
  void FadeTo(float alpha);
  /// A scene load destroys every object not kept across loads; the panel (kept) notices that its
  /// marker in the old scene is gone and closes, so no popup outlives the screen it was about.
  void WatchSceneLoads();

  engine::Handle<engine::PanelGroup> _myCg;
  engine::Handle<engine::WorldObject> _sceneMarker;
  engine::TweenId _fade = 0;
  bool _shown = false;
};
