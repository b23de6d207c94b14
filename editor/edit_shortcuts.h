#pragma once
// The editor's keyboard commands beyond the input manager's bindings: Ctrl+Z undoes the last edit, Ctrl+Y
// and Ctrl+Shift+Z redo it, Ctrl+D duplicates the selected object (see DuplicateSelection), Ctrl+C copies
// and Ctrl+V pastes at the pointer (see MapClipboard). Either Ctrl
// and either Shift key counts; each command acts once, in the frame its letter goes down. Sits on the editor
// screen's object; keys are ignored while a text field has the keyboard.

#include "engine/core/behaviour.h"

namespace Tesk {

class EditShortcuts : public engine::Behaviour {
 public:
  EditShortcuts() = default;

 protected:
  void OnUpdate() override;
};

}  // namespace Tesk
