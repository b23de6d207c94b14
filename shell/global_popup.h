#pragma once
// The one-call message popup: any code shows the player a title and a text with
// GlobalPopup::SimplePopupInstance(world, title, text), without a reference to the screen and without
// waiting for the player. The GlobalPopup placed with the panel listens while it is enabled; with none
// listening the message is dropped.
//
// The channel belongs to a world rather than to the process, so two game worlds in one process (the
// two-player tests) each show only their own messages.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "shell/global_popup_actual.h"

namespace engine {
class World;
}

class GlobalPopup : public engine::Behaviour {
 public:
  using PopupEvent = engine::Event<const std::string&, const std::string&>;
  /// A handler of OnPopup: (titleText, descriptionText).
  using GlobalPopupAction = PopupEvent::Handler;

  /// The panel that shows the messages (set in the scene).
  engine::Handle<GlobalPopupActual> normalPopupMngr;

  /// Raises the world's OnPopup with the two texts.
  static void SimplePopupInstance(engine::World& world, const std::string& titleText,
                                  const std::string& descriptionText);
  /// The world's popup channel, for subscribing and unsubscribing.
  static PopupEvent& OnPopup(engine::World& world);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowMessage(const std::string& titleText, const std::string& descriptionText);
};
