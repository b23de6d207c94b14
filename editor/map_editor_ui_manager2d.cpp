/*
 * Carries out the map editor screen's work on the 2D grid, the camera and the scene: making,
 * saving and fitting maps, and leaving for the main menu. A save runs in two stages: SaveMap
 * checks the fields, the name, the map and the target file, then WriteMap writes, either at once
 * or when a question is answered. currentMapAttributes is the state shared between these steps: a
 * successful save stores the name and size there, the next save compares file names with it, and a
 * load takes the grid size from it. Wherever the grid is resized together with the camera bounds,
 * the grid goes first.
 */
#include "editor/map_editor_ui_manager2d.h"

#include <algorithm>
#include <cmath>

#include "editor/advanced_object_placement_controller.h"
#include "editor/edit_history.h"
#include "editor/grid2d.h"
#include "editor/map_editor_camera2d.h"
#include "editor/recent_maps.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_image.h"
#include "map/map_coordinate_fault.h"
#include "map/map_editor_settings.h"
#include "map/map_file_name.h"
#include "map/map_manager.h"

namespace Tesk {
namespace {

// The fraction is dropped, so 31.9 gives 31. An unbound slider gives 0, which CreateNewMap puts
// through the same size check as any other value.
int SliderCells(const engine::Handle<engine::Slider>& slider) {
  const engine::Slider* s = slider.Get();
  return s ? static_cast<int>(std::trunc(s->Value())) : 0;
}

// An unbound field counts as empty, so SaveMap stops at the missing fields before it dereferences
// mapNameInput.
bool IsEmpty(const engine::Handle<engine::TextInput>& input) {
  const engine::TextInput* i = input.Get();
  return !i || i->GetText().empty();
}

// The map file exists and its objects stop loading at an unreadable value.
bool FileReadsOnlyInPart(const std::string& file, std::uint64_t maxBytes) {
  std::string error;
  // A file that is absent or yields no text gives false here, and the read error is dropped.
  const std::optional<std::string> text =
      engine::FileExists(file) ? engine::ReadFile(file, maxBytes, error) : std::nullopt;
  return text && FindCoordinateFault(*text).has_value();
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  // One item stands alone, two give "a and b". The test for the first item must come before the
  // test for the last, or a single item would start with " and ".
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return out;
}

}  // namespace

void MapEditorUIManager2D::HandleFocusOnObjectEvent(ButtonStatus) {
  const QuillMapEditor* editor = Editor();
  if (!editor || editor->placementMethod != QuillMapEditor::PlacementMethod::Advanced) return;
  const AdvancedObjectPlacementController* advanced = AdvancedController();
  const engine::WorldObject* object = advanced ? advanced->GetCurrentObject() : nullptr;
  MapEditorCamera2D* camera = MapEditorCamera2D::Instance(GetWorld());
  if (object && camera) camera->LookAt(object->transform().Position());
}

void MapEditorUIManager2D::CreateNewMap() {
  engine::World& world = GetWorld();
  Grid2D* grid = Grid2D::Instance(world);
  const int width = SliderCells(widthSlider), height = SliderCells(heightSlider);
  const MapEditorSettings& settings = MapEditorSettings::Of(world);
  if (!settings.IsMapSideMade(width) || !settings.IsMapSideMade(height)) {
    // The dialog keeps its sliders inside the sizes; a size from elsewhere changes nothing.
    engine::log::Error("No new map of {} x {} cells: each side must be {} to {}", width, height,
                       settings.SmallestMapSide(), settings.LargestMapSide());
    return;
  }
  // Recorded after the size check, so a refused size leaves no entry, and while the old grid size
  // and map are still in place.
  if (EditHistory* history = EditHistory::Of(world)) history->RecordNewMap(width, height);
  if (grid) {
    grid->ShowGrid();
    grid->SetGridSize(width, height);
  }
  if (QuillMapEditor* editor = Editor(); editor && editor->mapManager) editor->mapManager->ClearMap();
  if (MapEditorCamera2D* camera = MapEditorCamera2D::Instance(world)) camera->UseGridSizeForBounds();
  // From here on SaveMap compares its target with the default name, no longer with the last map's.
  currentMapAttributes = MapAttributes{};
  // The description and the picture were the last map's; its author is likely this one's too.
  ShowMapDetails({CurrentMapDetails().author, {}, {}});
  DisableAllPanels();
  EnableDefaultPanels();
  OnMapChanged.Raise(true);
}

// Each entry carries its article because SaveMap sets the list straight into a sentence, such as
// "The map needs a name and an author before it can be saved."
std::vector<std::string> MapEditorUIManager2D::MissingSaveFields() const {
  std::vector<std::string> missing;
  if (IsEmpty(mapNameInput)) missing.emplace_back("a name");
  if (IsEmpty(mapAuthorInput)) missing.emplace_back("an author");
  if (IsEmpty(mapDescriptionInput)) missing.emplace_back("a description");
  const engine::UiImage* preview = savePreviewImage.Get();
  if (!preview || preview->sprite.Empty()) missing.emplace_back("a picture (Take picture, then Space)");
  return missing;
}

void MapEditorUIManager2D::SaveMap() {
  if (const std::vector<std::string> missing = MissingSaveFields(); !missing.empty()) {
    ReportProblem("Map not saved", "The map needs " + Listed(missing) + " before it can be saved.");
    return;
  }
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) return;
  const std::string typed = mapNameInput->GetText();
  std::string reason;
  const std::optional<std::string> stem = MapFileStem(typed, reason);
  if (!stem) {
    ReportProblem("Map not saved", "\"" + typed + "\" cannot be a map's name: " + reason + ".");
    return;
  }
  if (!manager->IsMapValid()) {
    const std::vector<engine::WorldObject*> invalid = manager->GetInvalidObjects();
    MapEditorCamera2D* camera = MapEditorCamera2D::Instance(GetWorld());
    // Only the first invalid object is brought into view, even when there are several.
    if (!invalid.empty() && camera) camera->LookAt(invalid.front()->transform().Position());
    if (engine::Text* label = invalidMapLabel.Get()) label->Owner().SetActive(true);
    if (engine::Button* save = saveMapButton.Get()) save->interactable = false;
    return;
  }
  const std::string target = *stem + editor->mapFileExtension;
  const std::string opened = RegisteredMapName(currentMapAttributes.mapName, editor->mapFileExtension);
  // The answer to a question may come after this call has returned, so the lambda holds a handle
  // that it checks and its own copy of the typed name.
  engine::Handle<MapEditorUIManager2D> self(this);
  const auto write = [self, typed] {
    if (MapEditorUIManager2D* screen = self.Get()) screen->WriteMap(typed);
  };
  // Whichever way the map came here (opened, back from a play-test, restored after a crash), a file
  // that cannot be read whole would lose what could not be read.
  if (FileReadsOnlyInPart(MapFilePath(target), editor->mapFileMaxBytes)) {
    AskFirst("Replace the whole file?",
             target +
                 " could be read only in part. Saving over it replaces the whole file with the map "
                 "as shown here, and what could not be read is lost. Save under a new name to keep it.",
             "Replace", write);
    return;
  }
  // Saving a map back to its own file asks nothing. With "A" opened, typing "B" asks only if B's
  // file exists.
  if (target != opened && engine::FileExists(MapFilePath(target))) {
    AskFirst("Replace another map?",
             "A map named " + ShownName(target) + " already exists. Saving replaces it with this map.",
             "Replace", write);
    return;
  }
  write();
}

void MapEditorUIManager2D::WriteMap(const std::string& typedName) {
  QuillMapEditor* editor = Editor();
  MapManager* manager = editor ? editor->mapManager.Get() : nullptr;
  if (!manager) return;
  // Changes go to a copy, so after a failed write currentMapAttributes still names the map as
  // before and the next save compares against that.
  MapAttributes attributes = currentMapAttributes;
  attributes.mapName = typedName;
  if (const Grid2D* grid = Grid2D::Instance(GetWorld())) attributes.mapSize = grid->GetGridSize();
  if (!manager->SaveMap(attributes)) {
    ReportProblem("Map not saved", ShownName(typedName) + " could not be written: " +
                                       manager->LastSaveError() + ". The file is as it was.");
    return;
  }
  currentMapAttributes = attributes;
  const std::string registered = RegisteredMapName(typedName, editor->mapFileExtension);
  std::string detailsError;
  // The map file is already written at this point, so a failure here is reported but the save
  // still counts and the dialog closes.
  if (!WriteMapDetails(MapFilePath(registered), CurrentMapDetails(), detailsError))
    ReportProblem("Map saved without its details",
                  ShownName(typedName) +
                      " was saved, but its author, description and picture could not be "
                      "kept: " +
                      detailsError + ".");
  OnMapChanged.Raise(true);
  ShowNotice("Saved " + ShownName(typedName));
  DisableAllPanels();
  EnableDefaultPanels();
}

// The grid and camera are updated whatever `success` says, and before the base class handles the
// report.
void MapEditorUIManager2D::OnMapLoaded(bool success, const std::string& message) {
  engine::log::Info("Map loaded: " + std::string(success ? "True" : "False") + "   " + message);
  engine::World& world = GetWorld();
  if (Grid2D* grid = Grid2D::Instance(world)) {
    grid->ShowGrid();
    FitGridToMap(*grid);
  }
  if (MapEditorCamera2D* camera = MapEditorCamera2D::Instance(world)) camera->UseGridSizeForBounds();
  MapEditorUIManager::OnMapLoaded(success, message);
}

void MapEditorUIManager2D::FitGridToMap(Grid2D& grid) {
  // The grid takes the size the map was saved with, within the sizes a new map may have, so the
  // placement area and the camera bounds are the map's own and a hostile header cannot ask for more.
  const MapEditorSettings& settings = MapEditorSettings::Of(GetWorld());
  const int low = settings.SmallestMapSide(), high = settings.LargestMapSide();
  const engine::Vec2 size = currentMapAttributes.mapSize;
  // NaN would pass through the clamp, and converting it to int is undefined; the grid keeps its
  // present size instead.
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
  // Clamping before the cast keeps huge values out of the conversion. With limits of 10 and 100,
  // 250 becomes 100, 24.7 becomes 24 and 3 becomes 10.
  const auto cells = [&](float v) { return static_cast<int>(std::clamp(v, float(low), float(high))); };
  grid.SetGridSize(cells(size.x), cells(size.y));
}

// Uses currentMapAttributes as they stand at the call. The camera bounds are left to OnMapLoaded,
// which fits the grid again.
void MapEditorUIManager2D::MapAboutToLoad() {
  if (Grid2D* grid = Grid2D::Instance(GetWorld())) FitGridToMap(*grid);
}

void MapEditorUIManager2D::MainMenu() {
  engine::Handle<MapEditorUIManager2D> self(this);
  UnlessUnsavedChangesAreKept("Leave the editor?", "Leave", "Leave", [self] {
    MapEditorUIManager2D* screen = self.Get();
    if (!screen) return;
    // The qualified name runs the base version directly; an unqualified call would come back to
    // this override and ask again.
    screen->MapEditorUIManager::MainMenu();
    screen->GetWorld().LoadScene(kMainMenuScene);
  });
}

}  // namespace Tesk
