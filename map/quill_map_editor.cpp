/*
 * Holds the editor runtime's state changes: a switch of mode or placement method stores the new
 * value first and raises its event last, so handlers read the settled state.
 */
#include "map/quill_map_editor.h"

#include "engine/platform/paths.h"

namespace Tesk {

const MapEditorSettings& MapEditorSettings::Of(engine::World& world) {
  // Static because the function returns a reference, which must outlive the call when the world
  // has no editor runtime.
  static const MapEditorSettings defaults;
  const QuillMapEditor* editor = QuillMapEditor::Instance(world);
  return editor ? *editor : defaults;
}

std::string QuillMapEditor::MapDirectory() {
  return (engine::DataFolder() / "Assets" / "Resources" / "levels" / "Output").string();
}

std::string QuillMapEditor::GetmapDirectoryBuild() {
  mapDirectoryBuild = MapDirectory();
  mapDirectoryEditor = mapDirectoryBuild;
  return mapDirectoryBuild;
}

void QuillMapEditor::SetPlacementMethod(PlacementMethod pm) {
  placementMethod = pm;
  PlacementController* simple = simpleObjectPlacementController.Get();
  PlacementController* advanced = advancedObjectPlacementController.Get();
  // Both controllers return to viewing before either is enabled or disabled, so the one being
  // switched off is not left in another state.
  if (simple) simple->SetViewing();
  if (advanced) advanced->SetViewing();
  const bool useAdvanced = pm == PlacementMethod::Advanced;
  if (simple) simple->SetEnabled(!useAdvanced);
  if (advanced) advanced->SetEnabled(useAdvanced);
  OnSwitchPlacementMethod.Raise();
}

void QuillMapEditor::SwitchToPlayMode() {
  currentMode = Mode::play;
  OnModeChanged.Raise();
}

void QuillMapEditor::SwitchToEditMode() {
  currentMode = Mode::edit;
  OnModeChanged.Raise();
}

void QuillMapEditor::OnCreated() {
  GetmapDirectoryBuild();
}

void QuillMapEditor::OnStart() {
  // Applies the scene's stored method to the controllers, which also raises
  // OnSwitchPlacementMethod once at start.
  SetPlacementMethod(placementMethod);
}

}  // namespace Tesk
