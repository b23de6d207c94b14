/*
 * Polls the keyboard once a frame and turns Ctrl chords into calls on the world's edit history,
 * the duplication function or the map clipboard.
 */
#include "editor/edit_shortcuts.h"

#include "editor/edit_history.h"
#include "editor/map_clipboard.h"
#include "editor/object_duplication.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace Tesk {

void EditShortcuts::OnUpdate() {
  const engine::InputSystem* input = GetWorld().FindSystem<engine::InputSystem>();
  if (!input) return;
  using engine::KeyCode;
  if (!input->GetKey(KeyCode::LeftControl) && !input->GetKey(KeyCode::RightControl)) return;
  if (const auto* ui = GetWorld().FindSystem<engine::UiSystem>(); ui && ui->WantsTextInput()) return;
  const bool shift = input->GetKey(KeyCode::LeftShift) || input->GetKey(KeyCode::RightShift);
  EditHistory* history = EditHistory::Of(GetWorld());
  // Shift changes only what Z does, so Ctrl+Shift+D still duplicates. In a world without an edit
  // history, undo and redo do nothing while the other commands keep working.
  if (input->GetKeyDown(KeyCode::Z) && history) shift ? history->Redo() : history->Undo();
  if (input->GetKeyDown(KeyCode::Y) && history) history->Redo();
  if (input->GetKeyDown(KeyCode::D)) DuplicateSelection(GetWorld());
  if (input->GetKeyDown(KeyCode::C)) CopyToClipboard(GetWorld());
  if (input->GetKeyDown(KeyCode::V)) PasteFromClipboard(GetWorld());
}

}  // namespace Tesk
