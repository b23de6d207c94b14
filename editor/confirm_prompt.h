#pragma once
// The editor's question before something is lost: a title, a text and two buttons, one that goes ahead
// and one that keeps things as they are. Asking does not wait; the answer runs the action or drops it.
// One question at a time: a new one replaces a question still open (whose action is then dropped).

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"

namespace engine {
class Text;
}

namespace Tesk {

class ConfirmPrompt : public engine::Behaviour {
 public:
  /// Set with the scene; shown (activated) while a question is open.
  engine::Handle<engine::WorldObject> panel;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> bodyText;
  /// The caption of the button that goes ahead ("Replace", "Leave").
  engine::Handle<engine::Text> confirmCaption;

  ConfirmPrompt() = default;

  /// Shows the question; `onConfirm` runs when the designer goes ahead.
  void Ask(const std::string& title, const std::string& body, const std::string& confirmLabel,
           std::function<void()> onConfirm);
  /// The go-ahead button: closes the question, then runs its action.
  void Confirm();
  /// The other button: closes the question; nothing else happens.
  void Cancel();

  bool IsAsking() const { return static_cast<bool>(_onConfirm); }
  const std::string& Question() const { return _question; }

 private:
  void Show(bool shown);

  std::function<void()> _onConfirm;
  std::string _question;
};

}  // namespace Tesk
