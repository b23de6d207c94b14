#include "editor/carried_object_drop.h"

#include "editor/edit_history.h"
#include "editor/map_selection.h"
#include "editor/simple_object_placement_controller.h"
#include "map/quill_map_editor.h"

namespace Tesk {

bool DropWhatIsInHand(engine::World& world) {
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  if (!editor || editor->placementMethod != QuillMapEditor::PlacementMethod::Simple) return false;
  auto* controller =
      static_cast<SimpleObjectPlacementController*>(editor->simpleObjectPlacementController.Get());
  if (!controller || !controller->IsActiveAndEnabled()) return false;
  if (controller->GetState() == SimpleObjectPlacementController::State::placing &&
      controller->GetCurrentObject()) {
    if (!controller->isEditing) {
      controller->SetState(SimpleObjectPlacementController::State::viewing);
      return true;
    }
    // Leaving editing drops the picked-up copy and records that as the object's removal; undoing that
    // record at once puts the object back where it was picked up.
    controller->SetState(SimpleObjectPlacementController::State::editing);
    if (EditHistory* history = EditHistory::Of(world);
        history && history->NextUndo() == EditHistory::EditKind::Deletion)
      history->Undo();
    return true;
  }
  MapSelection* selection = MapSelection::Of(world);
  if (selection && !selection->Empty()) {
    selection->Clear();
    return true;
  }
  return false;
}

}  // namespace Tesk
