/*
 * Shows and hides the message panel by setting its input flags at once and fading its opacity.
 * Every update also checks a marker object, whose disappearance closes the panel.
 */
#include "shell/global_popup_actual.h"

#include "engine/core/world.h"
#include "engine/ui/panel_fade.h"

void GlobalPopupActual::OnCreated() {
  Group();
  WatchSceneLoads();
}

void GlobalPopupActual::OnUpdate() {
  if (_sceneMarker) return;
  // Closing also resets the time scale to 1, even if no message was up. A new marker must follow,
  // or the panel would close again on every update.
  ClosePopupPanel();
  WatchSceneLoads();
}

void GlobalPopupActual::ShowPopupInstance(const std::string& titleText, const std::string& descriptionText) {
  if (engine::Text* title = popupTitle.Get()) title->SetText(titleText);
  if (engine::Text* description = popupDescription.Get()) description->SetText(descriptionText);
  _shown = true;
  FadeTo(1);
  if (engine::PanelGroup* group = Group()) {
    group->interactable = true;
    group->blocksInput = true;
  }
}

void GlobalPopupActual::ClosePopupPanel() {
  GetWorld().time().SetTimeScale(1);
  _shown = false;
  FadeTo(0);
  if (engine::PanelGroup* group = Group()) {
    group->interactable = false;
    group->blocksInput = false;
  }
}

engine::PanelGroup* GlobalPopupActual::Group() {
  if (!_myCg) _myCg = engine::Handle<engine::PanelGroup>(Owner().GetComponent<engine::PanelGroup>());
  return _myCg.Get();
}

void GlobalPopupActual::FadeTo(float alpha) {
  engine::PanelGroup* group = Group();
  if (!group) return;
  // The previous fade's id is handed over and replaced by the new one, so showing and closing in
  // quick succession go through one tracked fade.
  _fade = engine::FadePanel(GetWorld(), *group, alpha, kFadeSeconds, _fade, engine::EaseInOutQuad);
}

void GlobalPopupActual::WatchSceneLoads() {
  _sceneMarker = engine::Handle<engine::WorldObject>(&GetWorld().CreateObject("GlobalPopupSceneMarker"));
}
