/*
 * Passes popup messages from a static call to the panel through an event stored in the world.
 * Callers and listeners reach the same event by giving the same world.
 */
#include "shell/global_popup.h"

#include "engine/core/world.h"

namespace {

struct PopupChannel {
  GlobalPopup::PopupEvent event;
};

}  // namespace

void GlobalPopup::SimplePopupInstance(engine::World& world, const std::string& titleText,
                                      const std::string& descriptionText) {
  OnPopup(world).Raise(titleText, descriptionText);
}

GlobalPopup::PopupEvent& GlobalPopup::OnPopup(engine::World& world) {
  return world.Slot<PopupChannel>().event;
}

void GlobalPopup::OnEnabled() {
  OnPopup(GetWorld()).Subscribe(this, &GlobalPopup::ShowMessage);
}

// Must name the same object and method as OnEnabled, or the subscription would remain.
void GlobalPopup::OnDisabled() {
  OnPopup(GetWorld()).Unsubscribe(this, &GlobalPopup::ShowMessage);
}

void GlobalPopup::ShowMessage(const std::string& titleText, const std::string& descriptionText) {
  // An unset or expired panel handle drops the message.
  if (GlobalPopupActual* panel = normalPopupMngr.Get()) panel->ShowPopupInstance(titleText, descriptionText);
}
